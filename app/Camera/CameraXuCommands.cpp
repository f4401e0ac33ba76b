/*
 * Turns camera feature calls into 100-byte blocks and decodes the blocks that come back. Public
 * methods build or parse a block, then read() and write() pass it with a selector number to the
 * port's transfer function. The mode block packs framing, field of view, wheel flag and pick-up
 * angle together, so its setters read it first and carry over the bytes they must not lose.
 * Nothing is cached between calls: the port and the code tables are the only members, and current
 * values come from the device.
 */
#include "Camera/CameraXuCommands.h"

#include "Camera/DeviceText.h"

#include <QDebug>

namespace {

constexpr int kVideoBarType = 6; // the 5244 frames itself at 95 degrees
constexpr uint8_t kFlagOn = 0x01;
constexpr int kSoloFrameFovDegrees = 105;
constexpr int kVideoBarSoloFovDegrees = 95;
constexpr int kWheelResetFovDegrees = 95;

// Low byte first: 105 becomes 0x69, 0x00 and 5000 becomes 0x88, 0x13. Bits above the lowest 16 are
// dropped.
void putLe16(uint8_t* p, int value)
{
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Inverse of putLe16: 0xB4, 0x00 gives 180. The shift binds tighter than the OR, and both bytes
// are promoted to int, so the result stays within 0 to 65535.
int le16(const uint8_t* p)
{
    return p[0] | p[1] << 8;
}

void log(const QString& text)
{
    qDebug().noquote() << text;
}

// The byte positions of the gesture fields.
constexpr int kGestureEnable = 0;
constexpr int kGestureScissors = 1;
constexpr int kGestureRock = 2;
constexpr int kGesturePaper = 3;
constexpr int kGesturePhotoFrame = 4;

QString gestureBytes(const char* what, const CameraXuCommands::Block& b)
{
    return QString::asprintf("[%s gesture]: 0:0x%x, 1:0x%x, 2:0x%x, 3:0x%x, 4:0x%x", what, b[0], b[1], b[2],
                             b[3], b[4]);
}

QString lightBytes(const char* what, const CameraXuCommands::Block& b)
{
    return QString::asprintf("[%s light]: 0:0x%x, 1:0x%x, 2:0x%x, 3:0x%x, 4:0x%x, 5:0x%x, 6:0x%x", what, b[0],
                             b[1], b[2], b[3], b[4], b[5], b[6]);
}

} // namespace

CameraXuCommands::CameraXuCommands(Port port) : m_port(std::move(port))
{
    // One table serves two purposes. Keys 1000 to 1004 give a byte position in the gesture block,
    // keys from 1005 up give the value to store there. Several values share a byte (1005, 1100 and
    // 1201 are all 1), so the table can't be inverted; reading back goes through actionCode and
    // photoFrameCode.
    m_codes = {{1000, 0}, {1001, 3}, {1002, 1}, {1003, 2}, {1004, 4}, {1005, 1},
               {1006, 0}, {1100, 1}, {1200, 2}, {1201, 1}, {1300, 3}};
    m_actions = {{1006, 0}, {1100, 1}, {1200, 2}, {1300, 3}};
}

// An index outside 0 to 4 falls back to 90 degrees, the same as index 1.
int CameraXuCommands::fovDegrees(int presetIndex)
{
    switch (presetIndex) {
    case 0: return 78;
    case 1: return 90;
    case 2: return 105;
    case 3: return 65;
    case 4: return 95;
    default: return 90;
    }
}

// Unknown statuses give angle 0, which pickUpStatus maps back to status 0, so the pair round-trips
// for 0 to 3.
int CameraXuCommands::pickUpAngle(int status)
{
    switch (status) {
    case 1: return 60;
    case 2: return 90;
    case 3: return 180;
    default: return 0;
    }
}

int CameraXuCommands::pickUpStatus(int angle)
{
    switch (angle) {
    case 60: return 1;
    case 90: return 2;
    case 180: return 3;
    default: return 0;
    }
}

// A byte above 3 gives 0, which is not a code in m_codes, so callers can tell it from 1006.
int CameraXuCommands::actionCode(uint8_t actionByte)
{
    switch (actionByte) {
    case 0: return 1006;
    case 1: return 1100;
    case 2: return 1200;
    case 3: return 1300;
    default: return 0;
    }
}

// Separate from actionCode because byte 1 means 1201 in this field but 1100 in the others.
int CameraXuCommands::photoFrameCode(uint8_t byte)
{
    return byte != 0 ? 1201 : 1006;
}

// The function object is tested first, since calling an empty std::function throws.
bool CameraXuCommands::camera() const
{
    return m_port.hasCamera && m_port.hasCamera();
}

bool CameraXuCommands::read(int selector, Block& block)
{
    // Cleared before the transfer and again after a failure, so partly filled data never reaches a
    // caller. Many callers ignore the result and rely on finding zeros.
    block.fill(0);
    if (m_port.transfer && m_port.transfer(false, selector, block))
        return true;
    block.fill(0); // a failed read reads as zeros
    return false;
}

bool CameraXuCommands::write(int selector, Block& block)
{
    return m_port.transfer && m_port.transfer(true, selector, block);
}

// Overwrites bytes 5 and 6 of the caller's block, so a caller that wants to change the pick-up
// angle must use write() directly.
bool CameraXuCommands::writeModeBlock(Block& block, const Block& before)
{
    block[5] = before[5];
    block[6] = before[6];
    return write(SelectorModeBlock, block);
}

bool CameraXuCommands::fovChanged(int presetIndex)
{
    if (!camera())
        return false;
    // Only the pick-up angle survives from this read. The framing byte 0 and wheel byte 4 go out
    // as zero, so choosing a preset also clears them.
    Block r;
    read(SelectorModeBlock, r);
    Block w{};
    w[1] = kFlagOn;
    putLe16(&w[2], fovDegrees(presetIndex));
    return writeModeBlock(w, r);
}

// Takes two writes. Solo framing at 105 degrees first sends the old framing byte with 1, 0x69,
// 0x00, then reads the block again and sends 2, 1 and the low field-of-view byte just read.
bool CameraXuCommands::setFraming(int fovDegrees, uint8_t framing)
{
    Block r;
    read(SelectorModeBlock, r);
    Block w{};
    w[0] = r[0];
    w[1] = kFlagOn;
    putLe16(&w[2], fovDegrees);
    const bool fov = writeModeBlock(w, r);
    log(QString("start_uvc slot_fovChanged:%1").arg(fov));
    // The second read picks up the field of view as the device now reports it, rather than
    // assuming the first write took effect. A failed first write is logged but doesn't stop the
    // sequence.
    read(SelectorModeBlock, r);
    w.fill(0);
    w[0] = framing;
    w[1] = kFlagOn;
    w[2] = r[2];
    return writeModeBlock(w, r);
}

bool CameraXuCommands::setAutoFrame(bool on)
{
    if (!camera())
        return false;
    // The 105-degree field of view is applied when switching off as well as on.
    const bool result = setFraming(kSoloFrameFovDegrees, on ? 1 : 0);
    log(QString("start_uvc setAutoFrame:%1").arg(result));
    return result;
}

bool CameraXuCommands::setSelfFrame(bool on)
{
    if (!camera())
        return false;
    // Without a deviceType function the camera counts as an ordinary one and gets 105 degrees.
    const bool videoBar = m_port.deviceType && m_port.deviceType() == kVideoBarType;
    const uint8_t framing = on ? 2 : 0;
    const bool result = setFraming(videoBar ? kVideoBarSoloFovDegrees : kSoloFrameFovDegrees, framing);
    log(QString::asprintf("[set solo-frame]: %X", framing));
    return result;
}

bool CameraXuCommands::wheelMode(const wheelModeInf& inf)
{
    if (!camera())
        return false;
    Block r;
    read(SelectorModeBlock, r);
    Block w{};
    w[0] = static_cast<uint8_t>(inf.framingMode & 0xFF);
    // The request has no field for byte 1, so the device's current value is sent back unchanged.
    w[1] = r[1];
    putLe16(&w[2], inf.fovDegrees);
    w[4] = static_cast<uint8_t>(inf.wheelFlag & 0xFF);
    const bool result = writeModeBlock(w, r);
    log(QString("start_uvc wheelMode:%1").arg(result));
    log(QString::asprintf("[set wheelMode solo-frame]: %X", w[0]));
    log(QString::asprintf("[set wheelMode]: %X %X %X %X %X %X %X", w[0], w[1], w[2], w[3], w[4], w[5], w[6]));
    return result;
}

bool CameraXuCommands::resetWheelAngle()
{
    if (!camera())
        return false;
    Block r;
    read(SelectorModeBlock, r);
    Block w{};
    // Framing, byte 1 and the wheel flag are carried over, so the reset leaves the current mode in
    // place. Byte 7 triggers it; the other mode-block writes here leave that byte zero.
    w[0] = r[0];
    w[1] = r[1];
    putLe16(&w[2], kWheelResetFovDegrees);
    w[4] = r[4];
    w[7] = kFlagOn;
    const bool result = writeModeBlock(w, r);
    log("[resetWheelAngle]");
    return result;
}

bool CameraXuCommands::isWheelMode()
{
    if (!camera())
        return false;
    Block r;
    read(SelectorModeBlock, r);
    log(QString("__ISwheelMode__%1").arg(r[4]));
    // A failed read leaves zeros and so answers false, the same as wheel mode off.
    return r[4] == 1;
}

bool CameraXuCommands::setSoundPickUpMode(int status)
{
    if (!camera())
        return false;
    Block r;
    read(SelectorModeBlock, r);
    Block w{};
    w[0] = r[0];
    w[1] = r[1];
    w[2] = r[2];
    w[4] = r[4];
    // Sent with write() because writeModeBlock would put the old angle back over bytes 5 and 6.
    // Status 2 gives 90 degrees, stored as 0x5A, 0x00.
    putLe16(&w[5], pickUpAngle(status));
    return write(SelectorModeBlock, w);
}

int CameraXuCommands::getSoundPickUpMode()
{
    Block r;
    read(SelectorModeBlock, r);
    // With no camera or a failed read the angle is 0, which gives status 0. Angles other than 60,
    // 90 and 180 also give 0.
    return pickUpStatus(le16(&r[5]));
}

bool CameraXuCommands::setHorizalFlip(bool on)
{
    if (!camera())
        return false;
    log(QString::asprintf("send hor : %d", on ? 1 : 0));
    Block w{};
    w[0] = on ? 1 : 0;
    return write(SelectorFlip, w);
}

bool CameraXuCommands::setHdr(bool on)
{
    if (!camera())
        return false;
    log(QString::asprintf("send hdr : %d", on ? 1 : 0));
    Block w{};
    w[0] = on ? 1 : 0;
    return write(SelectorHdr, w);
}

bool CameraXuCommands::setAntiFlicker(bool on, int hz)
{
    if (!camera())
        return false;
    Block w{};
    // The frequency itself is the byte sent, so 50 goes out as 50, and 0 means off.
    w[0] = static_cast<uint8_t>(on ? hz & 0xFF : 0);
    const bool result = write(SelectorAntiFlicker, w);
    log(QString::asprintf("send antiFlicker : %d ret: %d", w[0], result ? 1 : 0));
    return result;
}

void CameraXuCommands::getHdrAndAntiFlicker(bool& hdr, int& antiFlicker)
{
    Block r;
    read(SelectorHdr, r);
    hdr = r[0] == 1;
    // The block can be reused because read() clears it first. A failed read reports HDR off or
    // anti-flicker 0, with no separate error.
    read(SelectorAntiFlicker, r);
    antiFlicker = r[0];
    log(QString("getHDRIsOpenandAntiFlicker isHdr:%1 antiVal:%2").arg(hdr).arg(antiFlicker));
}

bool CameraXuCommands::setLightParam(const Light& light)
{
    Block w{};
    w[0] = light.lightOn ? 1 : 0;
    w[1] = light.autoMode ? 1 : 0;
    // Temperature and brightness each take two bytes, so values above 65535 lose their upper bits.
    putLe16(&w[2], int(light.temperature & 0xFFFF));
    putLe16(&w[4], int(light.brightness & 0xFFFF));
    w[6] = light.hoare ? 1 : 0;
    log(lightBytes("set", w));
    return write(SelectorLight, w);
}

bool CameraXuCommands::getLightParam(Light& light)
{
    Block r;
    const bool ok = read(SelectorLight, r);
    log(lightBytes("get", r));
    // The fields are overwritten even when the read failed, giving false and 0; only the return
    // value tells the two cases apart.
    light.lightOn = r[0] != 0;
    light.autoMode = r[1] != 0;
    light.temperature = uint(le16(&r[2]));
    light.brightness = uint(le16(&r[4]));
    light.hoare = r[6] != 0;
    return ok;
}

bool CameraXuCommands::setGesture(int ctrlType, int valueType)
{
    if (!camera())
        return false;
    // Only the five field codes address a byte, only value codes give one.
    if (ctrlType < 1000 || ctrlType > 1004 || valueType < 1005 || !m_codes.contains(valueType)) {
        log(QString("[gesture] unknown code %1 %2").arg(ctrlType).arg(valueType));
        return false;
    }
    Block r;
    // A failed read must stop here: writing back a zeroed block would reset the other four gesture
    // fields.
    if (!read(SelectorGesture, r)) {
        log("[gesture]");
        log("get gesture fail!");
        return false;
    }
    log(gestureBytes("get", r));
    Block w{};
    std::copy(r.begin(), r.begin() + 5, w.begin());
    // For example, codes 1002 and 1200 store 2 in byte 1; the other four bytes keep what was read.
    w[size_t(m_codes.value(ctrlType))] = static_cast<uint8_t>(m_codes.value(valueType));
    const bool result = write(SelectorGesture, w);
    log(gestureBytes("set", w));
    return result;
}

bool CameraXuCommands::getGesture(Gestures& gestures)
{
    if (!camera())
        return false;
    Block r;
    if (!read(SelectorGesture, r)) {
        log("[gesture]");
        log("get gesture fail!");
        return false;
    }
    log(gestureBytes("get", r));
    // The enable field is passed on as the raw byte, while the other fields become user-interface
    // codes.
    gestures.enabled = r[kGestureEnable];
    gestures.paper = actionCode(r[kGesturePaper]);
    gestures.scissors = actionCode(r[kGestureScissors]);
    gestures.rock = actionCode(r[kGestureRock]);
    gestures.photoFrame = photoFrameCode(r[kGesturePhotoFrame]);
    return true;
}

bool CameraXuCommands::getGestureUserData(QByteArray& data)
{
    if (!camera())
        return false;
    Block r;
    const bool ok = read(SelectorGestureData, r);
    // Copies the full 100 bytes, zeros included, so the result outlives the local block. After a
    // failed read it is 100 zero bytes.
    data = QByteArray(reinterpret_cast<const char*>(r.data()), kBlockBytes);
    return ok;
}

void CameraXuCommands::getDeviceSNandVer(QString& serial, QString& version)
{
    Block r;
    read(SelectorSerial, r);
    serial = DeviceText::fromBytes(r.data(), r.size());
    log(QString("sn_sion = %1 \n").arg(serial));
    read(SelectorVersion, r);
    // Control characters, line breaks included, are gone already.
    version = DeviceText::fromBytes(r.data(), r.size());
    log(QString("ver_sion = %1 \n").arg(version));
    // Only one leading capital V is removed: "V1.2" becomes "1.2", and text without it stays as it
    // is.
    if (version.startsWith(QLatin1Char('V')))
        version.remove(0, 1);
    log(QString("version:%1").arg(version));
}

// Shared by recovery, log mode and factory reset, which differ only in byte 0. There is no
// hasCamera check; the result is whatever the transfer reports.
bool CameraXuCommands::sendMode(uint8_t mode)
{
    Block w{};
    w[0] = mode;
    w[1] = kFlagOn;
    log(QString::asprintf("data : %x", w[0]));
    log(QString::asprintf("size : %d", kBlockBytes));
    const bool result = write(SelectorMode, w);
    log(QString::asprintf("send recovery cmd ret: %d", result ? 1 : 0));
    return result;
}

bool CameraXuCommands::switchToRecoveryMode()
{
    return sendMode(0x06);
}

bool CameraXuCommands::switchToDeviceLogMode()
{
    return sendMode(0x10);
}

bool CameraXuCommands::setRestoreFactory()
{
    return sendMode(0x01);
}
