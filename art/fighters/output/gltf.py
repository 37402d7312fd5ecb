"""Writes a fighter as binary glTF: one skin, one mesh with vertex colours, and its clips."""

import json
import struct

import numpy as np

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
MATERIALS = [
    {"name": "Body", "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.8}},
    {"name": "Glow", "pbrMetallicRoughness": {"metallicFactor": 0}, "extensions": {"KHR_materials_unlit": {}}},
]


class _Buffer:
    def __init__(self):
        self.data, self.views, self.accessors = bytearray(), [], []

    def add(self, values, dtype="float32", bounds=False, target=None, **fields):
        """Stores an array with a row for each element and returns its accessor."""
        values = np.asarray(values).reshape(len(values), -1).astype(dtype)
        if bounds:
            fields.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        self.accessors.append({"bufferView": len(self.views), "componentType": COMPONENT_TYPES[dtype],
                               "count": len(values), "type": ELEMENT_TYPES[values.shape[1]], **fields})
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes,
                           **({"target": target} if target else {})})
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        return len(self.accessors) - 1


def _primitive(buffer, mesh, material):
    used, indices = np.unique(mesh.faces[mesh.glows[mesh.faces[:, 0]] == material], return_inverse=True)
    joints = np.argsort(-mesh.weights[used], axis=1, kind="stable")[:, :4]
    weights = np.rint(np.take_along_axis(mesh.weights[used], joints, 1) * 255)
    weights[:, 0] += 255 - weights.sum(1)
    srgb = mesh.colours[used]
    linear = np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)
    colours = np.rint(np.column_stack([linear, np.ones(len(used))]) * 65535)
    attributes = {
        "POSITION": buffer.add(mesh.points[used], bounds=True, target=VERTEX_BUFFER),
        "NORMAL": buffer.add(mesh.normals[used], target=VERTEX_BUFFER),
        "COLOR_0": buffer.add(colours, "uint16", target=VERTEX_BUFFER, normalized=True),
        "JOINTS_0": buffer.add(joints * (weights > 0), "uint8", target=VERTEX_BUFFER),
        "WEIGHTS_0": buffer.add(weights, "uint8", target=VERTEX_BUFFER, normalized=True),
    }
    return {"attributes": attributes, "material": material,
            "indices": buffer.add(indices.reshape(-1), "uint16", target=INDEX_BUFFER)}


def _quaternions(matrices):
    """(x, y, z, w) for each matrix, every one on the same side as the one before."""
    result = []
    for (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) in matrices:
        products = np.array([[1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
                             [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
                             [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
                             [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz]])
        row = products[np.argmax(np.diag(products))]
        row = row / np.linalg.norm(row)
        result.append(-row if result and row @ result[-1] < 0 else row)
    return result


def _animation(buffer, name, clip, skeleton):
    tracks = [(0, "translation", [frame.places["Hips"] for frame in clip.frames])]
    for node, bone in enumerate(skeleton.names):
        parent = skeleton.parents[bone]
        local = [frame.turns.get(parent, np.eye(3)).T @ frame.turns[bone] for frame in clip.frames]
        tracks.append((node, "rotation", _quaternions(local)))
    times = buffer.add(clip.times, bounds=True)
    return {"name": name,
            "samplers": [{"input": times, "output": buffer.add(values)} for _, _, values in tracks],
            "channels": [{"sampler": i, "target": {"node": node, "path": path}}
                         for i, (node, path, _) in enumerate(tracks)]}


def _joint(skeleton, bone):
    children = [i for i, name in enumerate(skeleton.names) if skeleton.parents[name] == bone]
    return {"name": bone, "translation": skeleton.offset(bone).round(6).tolist(),
            **({"children": children} if children else {})}


def write_model(path, mesh, skeleton, clips):
    buffer, count = _Buffer(), len(skeleton.names)
    inverse_binds = np.tile(np.eye(4), (count, 1, 1))
    inverse_binds[:, 3, :3] = [-skeleton.places[bone] for bone in skeleton.names]
    document = {
        "asset": {"version": "2.0"},
        "extensionsUsed": ["KHR_materials_unlit"],
        "scene": 0,
        "scenes": [{"nodes": [0, count]}],
        "nodes": [_joint(skeleton, bone) for bone in skeleton.names] + [{"name": path.stem, "mesh": 0, "skin": 0}],
        "skins": [{"joints": list(range(count)), "inverseBindMatrices": buffer.add(inverse_binds)}],
        "materials": MATERIALS,
        "meshes": [{"primitives": [_primitive(buffer, mesh, int(glows)) for glows in np.unique(mesh.glows)]}],
        "animations": [_animation(buffer, name, clip, skeleton) for name, clip in clips.items()],
        "accessors": buffer.accessors,
        "bufferViews": buffer.views,
        "buffers": [{"byteLength": len(buffer.data)}],
    }
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text
    chunks += struct.pack("<I4s", len(buffer.data), b"BIN") + buffer.data
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
