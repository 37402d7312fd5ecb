#!/usr/bin/env python3
"""Lays out the static site: a small first download, and every other file under a name that carries its content's
hash, so that a browser keeps what it has until the file changes.

  pack_site.py files [--stand-ins <list>] <first list> <later list> <package folder> <site folder> <resource folder>...
      Fills <package folder> with the first download's files and later.json, which lists the others in the order they
      are fetched, and writes those others into <site folder>/files. The pictures that the stand-in list names go into
      the first download small as well, and their whole files come later under the same path.
  pack_site.py site <program folder> <page> <site folder>
      Copies the program, its loader and its package into the site under hashed names, and writes the page.
"""
import fnmatch
import hashlib
import io
import json
import logging
import os
import shutil
import struct
import sys

try:
    from PIL import Image
except ImportError:  # Then every picture goes as it is.
    Image = None
try:
    import numpy
except ImportError:  # Then every model goes as it is.
    numpy = None
try:
    from fontTools import subset
except ImportError:  # Then every font goes whole.
    subset = None
logging.getLogger('fontTools').setLevel(logging.ERROR)

HashLength = 16
# A photograph-like picture without transparency is a fraction of the size as a JPEG, and decodes the same way.
JpegQuality = 88


def patterns(path):
    with open(path) as listing:
        return [line.strip() for line in listing if line.strip() and not line.startswith('#')]


def rank(path, order):
    return next((index for index, pattern in enumerate(order) if fnmatch.fnmatch(path, pattern)), len(order))


def opaque_png_as_jpeg(path, source):
    """A PNG with no transparency, turned into a JPEG when that is much smaller; None otherwise."""
    if Image is None or not source.endswith('.png'):
        return None
    with Image.open(source) as picture:
        if not is_opaque(picture):
            return None
        encoded = io.BytesIO()
        cut_to_drawn_size(path, picture.convert('RGB')).save(encoded, 'JPEG', quality=JpegQuality, optimize=True)
    return encoded.getvalue() if encoded.tell() * 2 < os.path.getsize(source) else None


def is_opaque(picture):
    """Whether no pixel lets anything through, as in a picture that was drawn with an alpha channel it never used."""
    return picture.mode == 'RGB' or (picture.mode == 'RGBA' and picture.getchannel('A').getextrema() == (255, 255))


# The longest side that a picture needs where it is shown largest (at twice the reference height, as on a 2560 x 1440
# window or a phone's screen), for pictures that are far larger than that.
DrawnSides = {'Art/Guide/*': 320}


def cut_to_drawn_size(path, picture):
    side = next((side for pattern, side in DrawnSides.items() if fnmatch.fnmatch(path, pattern)), None)
    if side is None or max(picture.size) <= side:
        return picture
    scale = side / max(picture.size)
    return picture.resize((round(picture.width * scale), round(picture.height * scale)), Image.LANCZOS)


# The game's own texts are in Latin script; anything else a player writes is drawn by the fallback font, which stays
# whole. The rasteriser reads no hinting.
KeptCharacters = 'U+0000-024F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-27BF'


# A font whose license reserves its name must not keep it once it is cut down, so it takes one of the game's.
CutDownFamily = 'Quenvarrith Text'


def rename_font(font):
    style = font['name'].getDebugName(2) or 'Regular'
    compact = CutDownFamily.replace(' ', '') + '-' + style.replace(' ', '')
    names = {1: CutDownFamily, 16: CutDownFamily, 21: CutDownFamily, 4: CutDownFamily + ' ' + style, 3: compact,
             6: compact}
    for record in font['name'].names:
        if record.nameID in names:
            record.string = names[record.nameID]


def subset_font(source):
    """The text font with only the characters that the game's texts use, renamed; None when it is to go whole."""
    name = os.path.basename(source)
    if subset is None or not (name.startswith('Text') and name.endswith('.ttf')):
        return None
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']  # Its copyright and license stay with it.
    options.hinting = False
    font = subset.load_font(source, options)
    chooser = subset.Subsetter(options)
    chooser.populate(unicodes=subset.parse_unicodes(KeptCharacters))
    chooser.subset(font)
    rename_font(font)
    encoded = io.BytesIO()
    subset.save_font(font, encoded, options)
    return encoded.getvalue()


# A model's normals as bytes and its turns as 16-bit numbers: a step of half a degree and of a 30,000th, which no one
# sees, for a fifth less of its bytes. The reader takes both, as the glTF extension for this allows.
Quantized = {'NORMAL': ('int8', 127), 'rotation': ('int16', 32767)}
QuantizedExtension = 'KHR_mesh_quantization'
GlbHeader, ChunkHeader = struct.Struct('<4sII'), struct.Struct('<I4s')


def read_glb(data):
    magic, _, _ = GlbHeader.unpack_from(data)
    chunks, offset = [], GlbHeader.size
    while offset < len(data):
        length, _ = ChunkHeader.unpack_from(data, offset)
        chunks.append(data[offset + ChunkHeader.size:offset + ChunkHeader.size + length])
        offset += ChunkHeader.size + length
    if magic != b'glTF' or len(chunks) != 2:
        return None
    return json.loads(chunks[0]), chunks[1]


def write_glb(document, views):
    """The document with its buffer made of `views`, each at a 4-byte boundary."""
    binary = bytearray()
    for view, data in zip(document['bufferViews'], views):
        view['byteOffset'], view['byteLength'] = len(binary), len(data)
        binary += data + bytes(-len(data) % 4)
    document['buffers'] = [{'byteLength': len(binary)}]
    text = json.dumps(document, separators=(',', ':')).encode()
    text += b' ' * (-len(text) % 4)
    chunks = ChunkHeader.pack(len(text), b'JSON') + text + ChunkHeader.pack(len(binary), b'BIN\0') + binary
    return GlbHeader.pack(b'glTF', 2, GlbHeader.size + len(chunks)) + chunks


def quantized_accessors(document):
    """The accessors to quantize, each with its kind; none when one view serves more than one accessor."""
    kinds = {}
    for mesh in document['meshes']:
        for primitive in mesh['primitives']:
            if (normals := primitive['attributes'].get('NORMAL')) is not None:
                kinds[normals] = 'NORMAL'
    for animation in document.get('animations', []):
        for channel in animation['channels']:
            if channel['target']['path'] == 'rotation':
                kinds[animation['samplers'][channel['sampler']]['output']] = 'rotation'
    viewed = [accessor.get('bufferView') for accessor in document['accessors']]
    return kinds if len(viewed) == len(set(viewed)) else {}


def quantize(accessor, view, data, kind):
    """The view's bytes as normalized signed numbers, padded to 4 bytes an element, which vertices need."""
    width = {'VEC3': 3, 'VEC4': 4}[accessor['type']]
    start = accessor.get('byteOffset', 0)
    numbers = numpy.frombuffer(data, '<f4', accessor['count'] * width, start).reshape(-1, width)
    dtype, top = Quantized[kind]
    small = numpy.rint(numpy.clip(numbers, -1, 1) * top).astype(dtype)
    stride = -(-width * small.itemsize // 4) * 4
    padded = numpy.zeros((len(small), stride // small.itemsize), dtype)
    padded[:, :width] = small
    accessor.update(componentType={'int8': 5120, 'int16': 5122}[dtype], normalized=True, byteOffset=0)
    if stride != width * small.itemsize:
        view['byteStride'] = stride
    return padded.astype('<' + dtype[0] + str(small.itemsize)).tobytes()


def leaner_model(data):
    """A binary glTF model with its normals and turns quantized; None when it is not one that this knows."""
    if numpy is None or (read := read_glb(data)) is None:
        return None
    document, binary = read
    kinds = quantized_accessors(document)
    accessors, views = document['accessors'], document['bufferViews']
    if not kinds or any(accessors[index]['componentType'] != 5126 or 'byteStride' in views[accessors[index]['bufferView']]
                        for index in kinds):
        return None
    parts = [binary[view.get('byteOffset', 0):view.get('byteOffset', 0) + view['byteLength']] for view in views]
    for index, kind in kinds.items():
        view = accessors[index]['bufferView']
        parts[view] = quantize(accessors[index], views[view], parts[view], kind)
    for field in ('extensionsUsed', 'extensionsRequired'):
        document[field] = sorted(set(document.get(field, [])) | {QuantizedExtension})
    return write_glb(document, parts)


def smaller_file(path, source):
    """The bytes and path that the browser is sent in place of the file, when they are much smaller."""
    if (jpeg := opaque_png_as_jpeg(path, source)) is not None:
        return jpeg, path[:-len('.png')] + '.jpg'
    if path.startswith('Fonts/') and (font := subset_font(source)) is not None:
        return font, path
    if path.endswith('.glb') and (model := leaner_model(read_file(source))) is not None:
        return model, path
    return None


# A stand-in is drawn only until its picture comes, on a tile that takes it at about this width at the reference height.
StandInWidth = 640
StandInQuality = 85


def stand_in(data):
    """A small picture of the same shape in place of a large one, or None for what is no picture or small already."""
    if Image is None:
        return None
    with Image.open(io.BytesIO(data)) as picture:
        if picture.width <= StandInWidth:
            return None
        height = round(picture.height * StandInWidth / picture.width)
        small = picture.resize((StandInWidth, height), Image.LANCZOS)
        encoded = io.BytesIO()
        if picture.format == 'JPEG':
            small.save(encoded, 'JPEG', quality=StandInQuality, optimize=True)
        else:
            small.save(encoded, 'PNG', optimize=True)
    return encoded.getvalue()


# The page shows these while the program loads, and hands the program the bytes that it has fetched for that.
PageFiles = {'resources/Art/Splash.jpg', 'resources/Art/UI/logo.png'}


def read_file(source):
    with open(source, 'rb') as original:
        return original.read()


def files_in(roots):
    """Each file once, by its path inside the resource folders; an earlier folder wins, as in the game."""
    found = {}
    for root in roots:
        folder = os.path.basename(os.path.normpath(root))
        for base, _, names in os.walk(root, followlinks=True):
            for name in names:
                source = os.path.join(base, name)
                path = os.path.relpath(source, root).replace(os.sep, '/')
                found.setdefault(path, (folder, source))
    return found


def write_if_changed(target, data):
    if os.path.exists(target):
        with open(target, 'rb') as old:
            if old.read() == data:
                return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, 'wb') as new:
        new.write(data)


def pack_files(first_list, later_list, package, site, roots, stand_in_list=None):
    first, order = patterns(first_list), patterns(later_list)
    stand_ins = patterns(stand_in_list) if stand_in_list else []
    served = os.path.join(site, 'files')
    later, kept, sizes = [], set(), {'first': 0, 'later': 0, 'saved': 0, 'stand_ins': 0}
    for path, (folder, source) in sorted(files_in(roots).items()):
        if folder + '/' + path in PageFiles:
            continue
        with open(source, 'rb') as original:
            data = original.read()
        if (smaller := smaller_file(path, source)) is not None:
            sizes['saved'] += len(data) - len(smaller[0])
            data, path = smaller
        whole_first = any(fnmatch.fnmatch(path, pattern) for pattern in first)
        if not whole_first and any(fnmatch.fnmatch(path, pattern) for pattern in stand_ins):
            # One too small to stand in for, or with no picture library to make it, goes whole: the start reads it.
            if (small := stand_in(data)) is None:
                whole_first = True
            else:
                write_if_changed(os.path.join(package, folder, path), small)
                kept.add(os.path.join(folder, path))
                sizes['stand_ins'] += len(small)
        if whole_first:
            write_if_changed(os.path.join(package, folder, path), data)
            kept.add(os.path.join(folder, path))
            sizes['first'] += len(data)
            continue
        name = hashlib.sha256(data).hexdigest()[:HashLength] + os.path.splitext(path)[1]
        write_if_changed(os.path.join(served, name), data)
        later.append({'path': folder + '/' + path, 'url': 'files/' + name, 'size': len(data)})
        sizes['later'] += len(data)
    later.sort(key=lambda entry: rank(entry['path'].split('/', 1)[1], order))
    write_if_changed(os.path.join(package, 'later.json'), json.dumps(later, indent=0).encode())
    kept.add('later.json')
    remove_others(package, kept)
    remove_others(served, {os.path.basename(entry['url']) for entry in later})
    print('First download {first} bytes and {stand_ins} bytes of stand-ins, later {later} bytes in {count} files; '
          '{saved} bytes saved on pictures, fonts and models'.format(count=len(later), **sizes))


def remove_others(root, kept):
    for base, _, names in os.walk(root):
        for name in names:
            full = os.path.join(base, name)
            if os.path.relpath(full, root) not in kept:
                os.remove(full)


def hashed_name(path):
    with open(path, 'rb') as program:
        digest = hashlib.sha256(program.read()).hexdigest()[:HashLength]
    stem, extension = os.path.splitext(os.path.basename(path))
    return f'{stem}.{digest}{extension}'


def pack_site(program, page, site):
    names = {}
    for extension in ('.wasm', '.data', '.js'):
        source = os.path.join(program, 'quenvarrith' + extension)
        names['quenvarrith' + extension] = hashed_name(source)
        target = os.path.join(site, names['quenvarrith' + extension])
        if not os.path.exists(target):
            shutil.copyfile(source, target)
    for name in os.listdir(site):
        if name.startswith('quenvarrith.') and name not in names.values():
            os.remove(os.path.join(site, name))
    with open(page) as template:
        text = template.read().replace('@PROGRAM_FILES@', json.dumps(names))
    write_if_changed(os.path.join(site, 'index.html'), text.encode())


if __name__ == '__main__':
    job, arguments = sys.argv[1], sys.argv[2:]
    stand_in_list = None
    if arguments[:1] == ['--stand-ins']:
        stand_in_list, arguments = arguments[1], arguments[2:]
    if job == 'files' and len(arguments) >= 5:
        pack_files(arguments[0], arguments[1], arguments[2], arguments[3], arguments[4:], stand_in_list)
    elif job == 'site' and len(arguments) == 3:
        pack_site(*arguments)
    else:
        sys.exit(__doc__)
