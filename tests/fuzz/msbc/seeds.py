"""Seeds of the mSBC frame path: records of one control byte (bits 0-1 channel, bit 2 a new
start, bits 3-7 the report's header byte) and a 57-byte frame. The frames are ffmpeg's mSBC
encoding of a 1 kHz sine and of pink noise, 16 kHz mono, kept as bytes so that the corpus does
not need the encoder."""

FRAME = 57

# ffmpeg -f lavfi -i sine=frequency=1000:sample_rate=16000:duration=0.09 -af volume=4
#        -ar 16000 -ac 1 -c:a sbc -msbc 1 -f sbc
SINE = bytes.fromhex(
    "ad000089dda878777ef76b5fbddad87086b5e3a0ccc55ca1529668ea3986b5715dada1976b5715dada1976b5715dada1976b5715dada1976b4"
    "ad00002bcd0000003abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb14"
    "ad00002bcd000000c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4"
    "ad00002bcd0000003abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb14"
    "ad00002bcd000000c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4"
    "ad00002bcd0000003abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb14"
    "ad00002bcd000000c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4"
    "ad00002bcd0000003abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb14"
    "ad00002bcd000000c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4"
    "ad00002bcd0000003abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb14"
    "ad00002bcd000000c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4eaf2c5c53f4e4"
    "ad00002bcd0000003abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb1714fd393abcb14")

# ffmpeg -f lavfi -i anoisesrc=d=0.06:c=pink:r=16000:a=0.5 -ar 16000 -ac 1 -c:a sbc -msbc 1 -f sbc
NOISE = bytes.fromhex(
    "ad000033bbaa99997bbbb55eeeed57bbbb560eecd593bb156f22e55d3bb56acf4a84bbc29924eb7299355327ad6d10c44c3678730d153a3604"
    "ad000055caaa99996c1195609b5244da5524f72794659e11586a7957255e41d584414a6196969a7696a261863a690586548559965258921a94"
    "ad0000cbba99a9999c0aac9ee04c99aa7599b313b0941cd1636e3098934da058f3a57c65099e6dc055cc77922e1b9564b506198ecb679c8714"
    "ad000060caa99aaa6b1519618556d51d59b5f82972671994542996d1e151350675916d8dab8c781495224a356ba1696911535a7386d81e19a4"
    "ad0000e7bbaa9a99742a8968eacb585335468fcac5dc2b0934d3225d2ab8d68c48b18b43b252aeb452c2c4d20a76c65d43b144706366b1db10"
    "ad0000bbbaaaaa9982b3a90724a3524c56e086d13a23bc4d551a6358ac35062e6d35c1c3486f150c58d43685a70cb5938b3062c8dd9c30c880"
    "ad000081caaa9a99c51631aa646b4861a515c7a745b115ac6c59d31b09e2d68766d591198dab766c9b421a56d98739b215316b1b924c1d1a90"
    "ad00009ccaaa9a98ad96196d8358dc55eac738641199d60261b86319d52136a738b0a4225b6294871a58e0b2cc482c9e59e3a4769aa7dab044")


def frames(stream):
    return [stream[i:i + FRAME] for i in range(0, len(stream), FRAME)]


def record(frame, channel=0, start=False, header=0x08):
    return bytes([(header << 3) & 0xF8 | (4 if start else 0) | channel]) + frame


def stream(frame_list, channel=0):
    return b"".join(record(f, channel, start=(i == 0)) for i, f in enumerate(frame_list))


def damaged(frame, at, value):
    out = bytearray(frame)
    out[at] = value
    return bytes(out)


def seeds(put):
    sine, noise = frames(SINE), frames(NOISE)
    put("sine", stream(sine))
    mixed = b""
    for i in range(len(noise)):
        mixed += record(sine[i], 0, start=(i == 0)) + record(noise[i], 1, start=(i == 0))
    put("two-channels", mixed)
    # A damaged frame in the middle: the previous good frame stands in for it.
    put("bad-sync", stream(sine[:4] + [damaged(sine[4], 0, 0x9C)] + sine[5:]))
    put("bad-crc", stream(sine[:4] + [damaged(sine[4], 3, sine[4][3] ^ 0xFF)] + sine[5:]))
    put("bad-header", stream(sine[:3] + [damaged(sine[3], 1, 0x01), damaged(sine[4], 2, 0x08)] + sine[5:]))
    put("scale-factors", stream(sine[:2] + [damaged(sine[2], 5, sine[2][5] ^ 0x5A)] + sine[3:6]))
    # Damaged frames right after a start, before any good one.
    put("damaged-first", stream([damaged(sine[0], 3, sine[0][3] ^ 1)] + sine[1:6]))
    put("zeros-first", record(bytes(FRAME), 0, start=True) + stream(noise[:4]))
    # The frames as the hands-free link carries them, behind their two-byte H2 header.
    h2 = b"".join(bytes([0x01, (0x08, 0x38, 0xC8, 0xF8)[i % 4]]) + f + b"\x00" for i, f in enumerate(sine[:6]))
    put("h2-headers", stream(frames(h2)[:7]))
    put("restart", stream(sine[:3]) + record(sine[3], 0, start=True) + stream(sine[4:8])[FRAME + 1:])
    put("other-channels", record(sine[0], 2) + record(sine[1], 3) + stream(sine[2:4]))
    put("truncated", stream(noise[:3])[:-20])
