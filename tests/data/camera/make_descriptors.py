#!/usr/bin/env python3
"""Writes the USB descriptor fixtures (the sysfs "descriptors" layout: the 18-byte device
descriptor followed by the configuration descriptor set) of the camera tests.

The layouts follow what UVC webcams with a microphone and a CDC side channel report: an
interface association per function, a video-control interface with its terminals and units,
a video-streaming interface with MJPEG and YUY2 formats and isochronous alternate settings,
then audio control/streaming and CDC interfaces. Audio feature units and MJPEG format
descriptors share the class-specific subtype 0x06 with video extension units, which is what
makes these fixtures worth having. Run it from this folder to regenerate the .bin files."""
import struct
import uuid

FEATURES = "{08805FF6-13FF-F485-2F7F-D5294BCA845C}"
MODULE = "{1B7FDAAF-9F57-4F6F-AD21-3BD92341BB54}"
OTHER_A = "{0F3F95DC-2632-4C4E-92C9-A04782F43BC8}"
OTHER_B = "{A29E7641-DE04-47E3-8B2B-F4341AFF003B}"


def d(dtype, *payload):
    body = bytes(payload)
    return bytes([len(body) + 2, dtype]) + body


def device(vid, pid, bcd=0x0100):
    return struct.pack("<BBHBBBBHHHBBBB", 18, 1, 0x0200, 0xEF, 0x02, 0x01, 64,
                       vid, pid, bcd, 1, 2, 3, 1)


def iad(first, count, cls, sub):
    return d(0x0B, first, count, cls, sub, 0, 0)


def interface(number, alt, endpoints, cls, sub, proto=0):
    return d(0x04, number, alt, endpoints, cls, sub, proto, 0)


def endpoint(address, attributes, size, interval):
    return d(0x05, address, attributes, size & 0xFF, size >> 8, interval)


def xu(unit_id, guid, source, controls=24):
    g = uuid.UUID(guid).bytes_le
    bm = b"\xff\xff\xff"
    return bytes([24 + 1 + len(bm), 0x24, 0x06, unit_id]) + g + bytes([controls, 1, source, len(bm)]) + bm + b"\x00"


def vc_interface(number, units):
    """Video control: header, camera terminal 1, processing unit 2, the given units, output 9."""
    camera = d(0x24, 0x02, 1, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0x2A, 0x0A, 0x02)
    processing = d(0x24, 0x05, 2, 1, 0, 0, 3, 0x5B, 0x17, 0x00, 0, 0)
    last = units[-1][0] if units else 2
    body = camera + processing
    source = 2
    for unit_id, guid in units:
        body += xu(unit_id, guid, source)
        source = unit_id
    body += d(0x24, 0x03, 9, 0x01, 0x01, 0, last, 0)
    header = d(0x24, 0x01, 0x10, 0x01, 0, 0, 0x00, 0x6C, 0xDC, 0x02, 1, number + 1)
    total = len(header) + len(body)
    header = header[:5] + struct.pack("<H", total) + header[7:]
    return (interface(number, 0, 1, 0x0E, 0x01) + header + body
            + endpoint(0x83, 0x03, 16, 6) + d(0x25, 0x03, 16, 0))


def vs_interface(number):
    mjpeg = d(0x24, 0x06, 1, 2, 0x01, 1, 0, 0, 0, 0)          # VS_FORMAT_MJPEG
    frames = b""
    for index, (w, h) in enumerate([(1920, 1080), (1280, 720)], start=1):
        frames += d(0x24, 0x07, index, 0, *struct.pack("<HHIIIII", w, h, 0, 0, 0, 333333, 1),
                    *struct.pack("<I", 333333))
    yuy2 = d(0x24, 0x04, 2, 1, *uuid.UUID("32595559-0000-0010-8000-00AA00389B71").bytes_le, 16, 1, 0, 0, 0, 0)
    yframe = d(0x24, 0x05, 1, 0, *struct.pack("<HHIIIII", 640, 480, 0, 0, 0, 333333, 1),
               *struct.pack("<I", 333333))
    colour = d(0x24, 0x0D, 1, 1, 4)
    header = d(0x24, 0x01, 2, 0, 0, 0x81, 0, 9, 0, 0, 0, 1, 0, 0)
    alts = b""
    for alt, size in enumerate([0x0080, 0x0200, 0x1400], start=1):
        alts += interface(number, alt, 1, 0x0E, 0x02) + endpoint(0x81, 0x05, size, 1)
    return interface(number, 0, 0, 0x0E, 0x02) + header + mjpeg + frames + yuy2 + yframe + colour + alts


def audio(first):
    """Microphone: audio control with a four-channel feature unit (class subtype 0x06)."""
    ac_header = d(0x24, 0x01, 0x00, 0x01, 0, 0, 1, first + 1)
    terminal = d(0x24, 0x02, 1, 0x01, 0x02, 0, 4, 0x33, 0, 0, 0)
    feature = d(0x24, 0x06, 2, 1, 4, *([0x03, 0, 0, 0] * 5), 0)   # 23 bytes
    output = d(0x24, 0x03, 3, 0x01, 0x01, 0, 2, 0)
    total = len(ac_header) + len(terminal) + len(feature) + len(output)
    ac_header = ac_header[:5] + struct.pack("<H", total) + ac_header[7:]
    ac = interface(first, 0, 0, 0x01, 0x01) + ac_header + terminal + feature + output
    stream = (interface(first + 1, 0, 0, 0x01, 0x02) + interface(first + 1, 1, 1, 0x01, 0x02)
              + d(0x24, 0x01, 3, 1, 1, 0) + d(0x24, 0x02, 1, 4, 2, 16, 1, 0x80, 0xBB, 0x00)
              + endpoint(0x84, 0x05, 192, 4) + d(0x25, 0x01, 0, 0, 0, 0))
    return iad(first, 2, 0x01, 0x02) + ac + stream


def cdc(first):
    return (iad(first, 2, 0x02, 0x02) + interface(first, 0, 1, 0x02, 0x02, 0x01)
            + d(0x24, 0x00, 0x10, 0x01) + d(0x24, 0x01, 0x00, first + 1) + d(0x24, 0x02, 0x02)
            + d(0x24, 0x06, first, first + 1)                        # CDC union: subtype 0x06 too
            + endpoint(0x85, 0x03, 16, 16)
            + interface(first + 1, 0, 2, 0x0A, 0x00) + endpoint(0x86, 0x02, 512, 0)
            + endpoint(0x06, 0x02, 512, 0))


def configuration(body, interfaces):
    total = 9 + len(body)
    return struct.pack("<BBHBBBBB", 9, 2, total, interfaces, 1, 0, 0x80, 250) + body


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


# A webcam with microphone and CDC side channel: the feature unit (5) sits between two
# other vendors' units; the module unit is absent.
cam = (iad(0, 2, 0x0E, 0x03) + vc_interface(0, [(4, OTHER_A), (5, FEATURES), (6, OTHER_B)])
       + vs_interface(1) + audio(2) + cdc(4))
write("webcam_5236.bin", device(0x4B5D, 0x5236) + configuration(cam, 6))

# The camera with its camera module: the module unit (3) comes before the feature unit (10).
cam = (iad(0, 2, 0x0E, 0x03) + vc_interface(0, [(3, MODULE), (10, FEATURES)])
       + vs_interface(1) + audio(2))
write("camera_5248.bin", device(0x4B5D, 0x5248) + configuration(cam, 4))

# Two video functions in one device, each with the feature unit under another id.
cam = (iad(0, 2, 0x0E, 0x03) + vc_interface(0, [(7, FEATURES)]) + vs_interface(1)
       + iad(2, 2, 0x0E, 0x03) + vc_interface(2, [(8, FEATURES)]) + vs_interface(3))
write("two_video_functions.bin", device(0x4B5D, 0x5244) + configuration(cam, 4))

# A camera without the feature unit: only audio feature units and MJPEG carry subtype 0x06.
cam = iad(0, 2, 0x0E, 0x03) + vc_interface(0, [(4, OTHER_A)]) + vs_interface(1) + audio(2)
write("no_feature_unit.bin", device(0x4B5D, 0x5230) + configuration(cam, 4))

# Cut in the middle of the feature unit's descriptor.
full = device(0x4B5D, 0x5236) + configuration(iad(0, 2, 0x0E, 0x03) + vc_interface(0, [(4, OTHER_A), (5, FEATURES)]), 1)
cut = full.find(uuid.UUID(FEATURES).bytes_le) + 6
write("truncated_feature_unit.bin", full[:cut])
