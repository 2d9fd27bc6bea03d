#!/usr/bin/env python3
"""Checks the Windows resources of Velmora7, in a compiled resource file (.res)
or read back from the built program (a PE file, such as Velmora7.scr): the
icon group IDI_ICON1 with its six 32-bit images, and the version record's
strings. Prints what it read; exits 1 with the reasons when anything is off."""

import struct
import sys

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16

ICON_SIZES = [256, 128, 64, 48, 32, 16]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
VERSION_STRINGS = {
    "Comments": "",
    "CompanyName": "",
    "FileDescription": "",
    "FileVersion": "0.0.0.0",
    "InternalName": "",
    "LegalCopyright": "",
    "LegalTrademarks": "",
    "OriginalFilename": "Velmora7.scr",
    "PrivateBuild": "",
    "ProductName": "Velmora7",
    "ProductVersion": "0.0.0.0",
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


def name_or_id(data, offset):
    """A resource type or name: a number after 0xFFFF, or a string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    return utf16_string(data, offset)


def res_file_resources(data):
    """Maps (type, name) to the resource's bytes, from a .res file."""
    found = {}
    offset = 0
    while offset + 8 <= len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        kind, after = name_or_id(data, offset + 8)
        name, _ = name_or_id(data, after)
        start = offset + header_size
        if data_size:
            found[(kind, name)] = data[start:start + data_size]
        offset = align4(start + data_size)
    return found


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


def resources(data):
    """Maps (type, name) to the resource's bytes, from either kind of file."""
    return pe_file_resources(data) if data[:2] == b"MZ" else res_file_resources(data)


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


def check_version(found, problems):
    records = [data for (kind, _), data in found.items() if kind == RT_VERSION]
    if len(records) != 1:
        problems.append("%d version records instead of one" % len(records))
        return
    root = version_node(records[0], 0)
    fixed = root["value"]
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed, 0)
    if signature != 0xFEEF04BD or (file_ms, file_ls, product_ms, product_ls) != (0, 0, 0, 0):
        problems.append("fixed file information is not version 0.0.0.0")
    tables = [table for node in root["children"] if node["key"] == "StringFileInfo" for table in node["children"]]
    if len(tables) != 1:
        problems.append("%d string tables instead of one" % len(tables))
        return
    strings = {node["key"]: node["value"] for node in tables[0]["children"]}
    print("String table %s:" % tables[0]["key"])
    for key, value in strings.items():
        print('  %s = "%s"' % (key, value))
    for key in sorted(set(strings) | set(VERSION_STRINGS)):
        if strings.get(key) != VERSION_STRINGS.get(key):
            problems.append("version string %s is %s, not %s" % (key, quoted(strings.get(key)), quoted(VERSION_STRINGS.get(key))))


def quoted(value):
    return "absent" if value is None else '"%s"' % value


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: rescheck.py FILE.res|PROGRAM.exe")
    with open(sys.argv[1], "rb") as file:
        found = resources(file.read())
    problems = []
    check_icon_group(found, problems)
    check_version(found, problems)
    for problem in problems:
        print("FAIL: " + problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
