"""The site's packer: what it cuts down keeps what the game reads. python3 pack_site_test.py <packer folder> <models>"""
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

Packer, ModelFolder = sys.argv.pop(1), Path(sys.argv.pop(1))
sys.path.insert(0, Packer)
import pack_site  # noqa: E402


def png(mode, pixel, size=(64, 32)):
    """A picture like a painting, smooth but never flat, so that a JPEG of it is much smaller; its alpha is `pixel`'s."""
    picture = Image.new(mode, size, pixel)
    shade = numpy.random.default_rng(1).integers(0, 256, (4, 8), numpy.uint8)
    shaded = Image.fromarray(shade).resize(size, Image.BICUBIC)
    colour = Image.merge('RGB', [shaded] * 3)
    picture.paste(colour.convert(mode) if mode != 'RGBA' else colour, (0, 0))
    if mode in ('RGBA', 'LA'):
        picture.putalpha(pixel[-1])
    encoded = io.BytesIO()
    picture.save(encoded, 'PNG')
    return encoded.getvalue()


def accessor_numbers(document, binary, index):
    accessor = document['accessors'][index]
    view = document['bufferViews'][accessor['bufferView']]
    width = {'SCALAR': 1, 'VEC3': 3, 'VEC4': 4, 'MAT4': 16}[accessor['type']]
    kind = {5120: '<i1', 5121: '<u1', 5122: '<i2', 5123: '<u2', 5126: '<f4'}[accessor['componentType']]
    size = numpy.dtype(kind).itemsize
    stride = view.get('byteStride', width * size)
    start = view.get('byteOffset', 0) + accessor.get('byteOffset', 0)
    rows = numpy.frombuffer(binary, numpy.uint8, (accessor['count'] - 1) * stride + width * size, start)
    numbers = numpy.stack([rows[row * stride:row * stride + width * size].view(kind) for row in range(accessor['count'])])
    if accessor.get('normalized'):
        return numpy.maximum(numbers / numpy.iinfo(kind).max, -1)
    return numbers.astype(float)


class Pictures(unittest.TestCase):
    def test_only_a_picture_that_nothing_shows_through_becomes_a_jpeg(self):
        cases = [('RGB', (200, 40, 10), True), ('RGBA', (200, 40, 10, 255), True), ('RGBA', (200, 40, 10, 254), False),
                 ('LA', (90, 255), False)]
        for mode, pixel, becomes_jpeg in cases:
            with self.subTest(mode=mode, pixel=pixel):
                with tempfile.TemporaryDirectory() as folder:
                    source = Path(folder, 'x.png')
                    source.write_bytes(png(mode, pixel))
                    jpeg = pack_site.opaque_png_as_jpeg('Art/Icons/x.png', str(source))
                self.assertEqual(jpeg is not None, becomes_jpeg)
                if jpeg:
                    self.assertEqual(Image.open(io.BytesIO(jpeg)).size, (64, 32))

    def test_a_stand_in_keeps_the_shape_and_the_transparency(self):
        for mode, pixel, size in [('RGB', (1, 2, 3), (1920, 1080)), ('RGBA', (9, 9, 9, 0), (1200, 480))]:
            with self.subTest(mode=mode):
                small = Image.open(io.BytesIO(pack_site.stand_in(png(mode, pixel, size))))
                self.assertEqual(small.width, pack_site.StandInWidth)
                self.assertAlmostEqual(small.width / small.height, size[0] / size[1], delta=0.01)
                self.assertEqual(small.mode, mode)
        self.assertIsNone(pack_site.stand_in(png('RGB', (1, 2, 3), (320, 180))))

    def test_a_picture_listed_to_stand_in_goes_small_first_and_whole_later_or_whole_first_when_small(self):
        with tempfile.TemporaryDirectory() as folder:
            root, package, site = Path(folder, 'resources'), Path(folder, 'package'), Path(folder, 'site')
            (root / 'Art').mkdir(parents=True)
            (root / 'Art' / 'large.png').write_bytes(png('RGBA', (9, 9, 9, 128), (1920, 1080)))
            (root / 'Art' / 'small.png').write_bytes(png('RGBA', (9, 9, 9, 128), (320, 180)))
            lists = {name: Path(folder, name + '.txt') for name in ('first', 'later', 'stand_ins')}
            lists['first'].write_text('*.json\n')
            lists['later'].write_text('Art/*\n')
            lists['stand_ins'].write_text('Art/*.png\n')
            pack_site.pack_files(str(lists['first']), str(lists['later']), str(package), str(site), [str(root)],
                                 str(lists['stand_ins']))
            later = {entry['path'] for entry in json.loads((package / 'later.json').read_text())}
            self.assertEqual(later, {'resources/Art/large.png'})
            self.assertEqual(Image.open(package / 'resources' / 'Art' / 'large.png').width, pack_site.StandInWidth)
            self.assertEqual((package / 'resources' / 'Art' / 'small.png').read_bytes(),
                             (root / 'Art' / 'small.png').read_bytes())


class Models(unittest.TestCase):
    def test_every_model_keeps_its_numbers_within_a_step_and_the_rest_as_it_was(self):
        models = sorted(ModelFolder.glob('*.glb'))
        self.assertTrue(models)
        for model in models:
            with self.subTest(model=model.name):
                original = model.read_bytes()
                lean = pack_site.leaner_model(original)
                self.assertLess(len(lean), len(original) * 0.85)
                (before, old), (after, new) = pack_site.read_glb(original), pack_site.read_glb(lean)
                quantized = pack_site.quantized_accessors(before)
                self.assertEqual(after['extensionsRequired'], [pack_site.QuantizedExtension])
                for field in ('nodes', 'skins', 'meshes', 'animations', 'materials'):
                    self.assertEqual(after[field], before[field])
                for index in range(len(before['accessors'])):
                    was, now = accessor_numbers(before, old, index), accessor_numbers(after, new, index)
                    if index in quantized:
                        step = 1 / pack_site.Quantized[quantized[index]][1]
                        numpy.testing.assert_allclose(now, was, atol=step / 2 + 1e-6)
                    else:
                        numpy.testing.assert_array_equal(now, was)


if __name__ == '__main__':
    unittest.main()
