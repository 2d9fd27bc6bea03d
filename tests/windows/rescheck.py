#!/usr/bin/env python3
"""Checks the Windows resources of Velmora7 as read back from the built
program (Velmora7.scr): the icon group IDI_ICON1 with its six 32-bit images,
the version record of the given version (the build's project version), the
manifest and string 1, the name Windows lists screensavers by. Prints what
it read; exits 1 with the reasons when anything is off.
Usage: rescheck.py PROGRAM VERSION"""

import struct
import sys

RT_ICON = 3
RT_GROUP_ICON = 14
RT_STRING = 6
RT_VERSION = 16
RT_MANIFEST = 24

ICON_SIZES = [256, 128, 64, 48, 32, 16]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
VERSION_STRINGS = {
    "Comments": "",
    "CompanyName": "",
    "FileDescription": "",
    "FileVersion": None,
    "InternalName": "",
    "LegalCopyright": "",
    "LegalTrademarks": "",
    "OriginalFilename": "Velmora7.scr",
    "PrivateBuild": "",
    "ProductName": "Velmora7",
    "ProductVersion": None,
    "SpecialBuild": "",
}


def align4(offset):
    return (offset + 3) & ~3


def utf16_string(data, offset):
    """A zero-terminated UTF-16LE string and the offset just past its zero."""
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def pe_file_resources(data):
    """Maps (type, name) to the resource's bytes, from the resource section
    of a PE file: a tree of type, name and language directories."""
    (header,) = struct.unpack_from("<I", data, 0x3C)
    if data[header:header + 4] != b"PE\0\0":
        raise ValueError("no PE signature")
    sections, optional_size = struct.unpack_from("<H12xH", data, header + 6)
    optional = header + 24
    (magic,) = struct.unpack_from("<H", data, optional)
    directories = optional + {0x10B: 96, 0x20B: 112}[magic]
    resource_rva, _ = struct.unpack_from("<II", data, directories + 2 * 8)
    if not resource_rva:
        return {}
    section_table = optional + optional_size
    mapping = []
    for index in range(sections):
        size, address, raw_size, raw_offset = struct.unpack_from("<IIII", data, section_table + 40 * index + 8)
        mapping.append((address, max(size, raw_size), raw_offset))

    def file_offset(rva):
        for address, size, raw_offset in mapping:
            if address <= rva < address + size:
                return raw_offset + rva - address
        raise ValueError("address %#x lies in no section" % rva)

    root = file_offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, root + directory + 12)
        for index in range(named + numbered):
            name, target = struct.unpack_from("<II", data, root + directory + 16 + 8 * index)
            if name & 0x80000000:
                (length,) = struct.unpack_from("<H", data, root + (name & 0x7FFFFFFF))
                start = root + (name & 0x7FFFFFFF) + 2
                name = data[start:start + 2 * length].decode("utf-16-le")
            yield name, target

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for _, entry in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, root + entry)
                start = file_offset(rva)
                found[(kind, name)] = data[start:start + size]
    return found


def check_icon_group(found, problems):
    group = found.get((RT_GROUP_ICON, "IDI_ICON1"))
    if group is None:
        problems.append("no icon group named IDI_ICON1")
        return
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    sizes = []
    for index in range(count):
        width, height, _, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        side = width or 256
        sizes.append(side)
        label = "the %d px image" % side
        if (height or 256) != side or planes != 1 or bits != 32:
            problems.append("%s: %dx%d, %d planes, %d bits" % (label, side, height or 256, planes, bits))
        image = found.get((RT_ICON, icon_id))
        if image is None or len(image) != size:
            problems.append("%s: icon resource %d missing or of the wrong length" % (label, icon_id))
            continue
        problems.extend("%s: %s" % (label, problem) for problem in image_problems(image, side))
    print("IDI_ICON1: type %d, images %s" % (kind, sizes))
    if kind != 1 or sizes != ICON_SIZES:
        problems.append("IDI_ICON1 holds %s, not %s" % (sizes, ICON_SIZES))


def image_problems(image, side):
    """The 256 px image is a 32-bit RGBA PNG, the others 32-bit bitmaps with
    colour and mask rows."""
    if side == 256:
        if image[:8] != PNG_SIGNATURE:
            return ["not stored as PNG"]
        width, height, depth, colour = struct.unpack_from(">IIBB", image, 16)
        if (width, height, depth, colour) != (256, 256, 8, 6):
            return ["PNG is %dx%d, depth %d, colour type %d" % (width, height, depth, colour)]
        return []
    header, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", image, 0)
    mask_stride = (side + 31) // 32 * 4
    expected = 40 + side * side * 4 + mask_stride * side
    if (header, width, height, planes, bits, compression) != (40, side, 2 * side, 1, 32, 0):
        return ["bitmap header %s" % ((header, width, height, planes, bits, compression),)]
    if len(image) != expected:
        return ["bitmap of %d bytes instead of %d" % (len(image), expected)]
    return []


def version_node(data, offset):
    """One node of the version record: key, value and children."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    key, after = utf16_string(data, offset + 6)
    value_start = align4(after)
    value_bytes = value_length * 2 if is_text else value_length
    value = data[value_start:value_start + value_bytes]
    if is_text:
        value = value.decode("utf-16-le").rstrip("\0")
    children = []
    child = align4(value_start + value_bytes)
    while child < offset + length:
        node = version_node(data, child)
        children.append(node)
        child = align4(child + node["length"])
    return {"key": key, "value": value, "children": children, "length": length}


def check_version(found, problems, version):
    records = [data for (kind, _), data in found.items() if kind == RT_VERSION]
    if len(records) != 1:
        problems.append("%d version records instead of one" % len(records))
        return
    root = version_node(records[0], 0)
    fixed = root["value"]
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed, 0)
    parts = [int(part) for part in version.split(".")] + [0]
    expected = [parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]] * 2
    if signature != 0xFEEF04BD or [file_ms, file_ls, product_ms, product_ls] != expected:
        problems.append("fixed file information is not version %s.0" % version)
    tables = [table for node in root["children"] if node["key"] == "StringFileInfo" for table in node["children"]]
    if len(tables) != 1:
        problems.append("%d string tables instead of one" % len(tables))
        return
    strings = {node["key"]: node["value"] for node in tables[0]["children"]}
    wanted = {key: value if value is not None else version + ".0" for key, value in VERSION_STRINGS.items()}
    print("String table %s:" % tables[0]["key"])
    for key, value in strings.items():
        print('  %s = "%s"' % (key, value))
    for key in sorted(set(strings) | set(wanted)):
        if strings.get(key) != wanted.get(key):
            problems.append("version string %s is %s, not %s" % (key, quoted(strings.get(key)), quoted(wanted.get(key))))


def check_name(found, problems):
    """Block 1 holds strings 0 to 15, each a count and UTF-16 characters."""
    block = found.get((RT_STRING, 1))
    name = None
    offset = 0
    for _ in range(2 if block is not None else 0):
        (length,) = struct.unpack_from("<H", block, offset)
        name = block[offset + 2:offset + 2 + 2 * length].decode("utf-16-le")
        offset += 2 + 2 * length
    print("String 1: %s" % quoted(name))
    if name != "Velmora7":
        problems.append("string 1 is %s, not \"Velmora7\"" % quoted(name))


def check_manifest(found, problems):
    manifest = found.get((RT_MANIFEST, 1), b"").decode("utf-8", "replace")
    for needed, what in (('level="asInvoker"', "runs as the user who starts it"),
                         ("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "supports Windows 10 and 11"),
                         ("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "supports Windows 7")):
        print("Manifest %s: %s" % (what, needed in manifest))
        if needed not in manifest:
            problems.append("the manifest lacks %s (%s)" % (needed, what))


def quoted(value):
    return "absent" if value is None else '"%s"' % value


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: rescheck.py PROGRAM VERSION")
    with open(sys.argv[1], "rb") as file:
        found = pe_file_resources(file.read())
    problems = []
    check_icon_group(found, problems)
    check_version(found, problems, sys.argv[2])
    check_name(found, problems)
    check_manifest(found, problems)
    for problem in problems:
        print("FAIL: " + problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
