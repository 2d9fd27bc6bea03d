#!/usr/bin/python3
"""Reads a Windows program's file (Velmora7.scr) with Debian's pefile.

  pecheck.py resources PROGRAM VERSION
      Checks the resources: the icon group IDI_ICON1 with its six 32-bit
      images, the version record of VERSION (the build's project version),
      the manifest, and string 1, the name Windows lists screensavers by.
      Prints what it read; exits 1 with the reasons when anything is off.
  pecheck.py imports PROGRAM
      Prints the libraries the program imports, one a line.
  pecheck.py subsystem PROGRAM
      Prints the program's subsystem, as pefile names it.
"""

import struct
import sys

import pefile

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


def resource_entries(pe, kind):
    """The name entries of one resource type: id or name, and the entry."""
    resources = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for type_entry in resources.entries if resources else []:
        if type_entry.id == pefile.RESOURCE_TYPE[kind]:
            for entry in type_entry.directory.entries:
                yield (str(entry.name) if entry.name is not None else entry.id), entry


def resource_data(pe, entry):
    """The bytes of a name entry's first language."""
    data = entry.directory.entries[0].data.struct
    return pe.get_data(data.OffsetToData, data.Size)


def check_icon_group(pe, problems):
    """pefile leaves icon groups unread: a count, then one 14-byte record an
    image, naming the RT_ICON resource that holds it."""
    groups = dict(resource_entries(pe, "RT_GROUP_ICON"))
    if "IDI_ICON1" not in groups:
        problems.append("no icon group named IDI_ICON1")
        return
    group = resource_data(pe, groups["IDI_ICON1"])
    icons = dict(resource_entries(pe, "RT_ICON"))
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    sizes = []
    for index in range(count):
        width, height, _, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        side = width or 256
        sizes.append(side)
        label = "the %d px image" % side
        if (height or 256) != side or planes != 1 or bits != 32:
            problems.append("%s: %dx%d, %d planes, %d bits" % (label, side, height or 256, planes, bits))
        image = resource_data(pe, icons[icon_id]) if icon_id in icons else None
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


def check_version(pe, problems, version):
    records = list(resource_entries(pe, "RT_VERSION"))
    if len(records) != 1 or not getattr(pe, "VS_FIXEDFILEINFO", None):
        problems.append("%d version records instead of one" % len(records))
        return
    fixed = pe.VS_FIXEDFILEINFO[0]
    parts = [int(part) for part in version.split(".")] + [0]
    expected = [parts[0] << 16 | parts[1], parts[2] << 16 | parts[3]] * 2
    found = [fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS, fixed.ProductVersionLS]
    if fixed.Signature != 0xFEEF04BD or found != expected:
        problems.append("fixed file information is not version %s.0" % version)
    tables = [table for info in pe.FileInfo[0] if info.Key == b"StringFileInfo" for table in info.StringTable]
    if len(tables) != 1:
        problems.append("%d string tables instead of one" % len(tables))
        return
    strings = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
    wanted = {key: value if value is not None else version + ".0" for key, value in VERSION_STRINGS.items()}
    print("String table %s:" % tables[0].LangID.decode())
    for key, value in strings.items():
        print('  %s = "%s"' % (key, value))
    for key in sorted(set(strings) | set(wanted)):
        if strings.get(key) != wanted.get(key):
            problems.append("version string %s is %s, not %s" % (key, quoted(strings.get(key)), quoted(wanted.get(key))))


def check_name(pe, problems):
    """String 1 lies in block 1, which holds strings 0 to 15."""
    blocks = dict(resource_entries(pe, "RT_STRING"))
    name = getattr(blocks[1].directory, "strings", {}).get(1) if 1 in blocks else None
    print("String 1: %s" % quoted(name))
    if name != "Velmora7":
        problems.append("string 1 is %s, not \"Velmora7\"" % quoted(name))


def check_manifest(pe, problems):
    manifests = dict(resource_entries(pe, "RT_MANIFEST"))
    manifest = resource_data(pe, manifests[1]).decode("utf-8", "replace") if 1 in manifests else ""
    for needed, what in (('level="asInvoker"', "runs as the user who starts it"),
                         ("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "supports Windows 10 and 11"),
                         ("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "supports Windows 7")):
        print("Manifest %s: %s" % (what, needed in manifest))
        if needed not in manifest:
            problems.append("the manifest lacks %s (%s)" % (needed, what))


def quoted(value):
    return "absent" if value is None else '"%s"' % value


def check_resources(pe, version):
    problems = []
    check_icon_group(pe, problems)
    check_version(pe, problems, version)
    check_name(pe, problems)
    check_manifest(pe, problems)
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


def main():
    command, arguments = sys.argv[1] if len(sys.argv) > 2 else None, sys.argv[2:]
    if (command, len(arguments)) not in (("resources", 2), ("imports", 1), ("subsystem", 1)):
        sys.exit("usage: pecheck.py resources PROGRAM VERSION | imports PROGRAM | subsystem PROGRAM")
    pe = pefile.PE(arguments[0])
    if command == "resources":
        sys.exit(check_resources(pe, arguments[1]))
    if command == "imports":
        for library in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
            print(library.dll.decode())
    else:
        print(pefile.SUBSYSTEM_TYPE[pe.OPTIONAL_HEADER.Subsystem])


if __name__ == "__main__":
    main()
