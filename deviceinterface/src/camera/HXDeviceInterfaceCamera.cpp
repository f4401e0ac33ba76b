/*
 * Controls a camera over two separate channels. Settings travel as blocks of kBlockLength bytes
 * through the extension commands of the Vexlen base, one selector per setting, while writeData and
 * readData use a serial transfer that openSerial creates. open() finds the video device by its
 * match text, then stores the serial number and firmware version; it does not touch the serial
 * port. Most setters send a freshly zeroed block, but the framing setters share one block and
 * therefore read it, change some bytes and write it back.
 */
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

#include <HXTransfer/HXSerialPortApi.h>

#include <algorithm>
#include <cstring>

namespace {

// These numbers are sent to the camera as they stand, so they must not be renumbered or closed up
// where there are gaps.
enum Selector {
    kVerticalScreen = 10,
    kAutoFaceExposure = 11,
    kFirmwareVersion = 12,
    kDeviceMode = 13,
    kSerialNumber = 14,
    kFraming = 16,
    kHorizontalFlip = 17,
    kAntiFlicker = 18,
    kHdr = 19,
    kLight = 20,
    kWhiteBalanceRgb = 23,
    kAreaMetering = 24,
    kAutoExposure = 25,
    kUsbProtocolVersion = 26,
    kAiFocus = 27,
    kFrameOffset = 28,
    kSoundMode = 29,
    kForceOta = 30,
    kDirectionalPickUp = 31,
};

// Low byte first, whatever the byte order of the host: 34 12 gives 0x1234. Reading single bytes
// also lets p point to an odd offset.
unsigned short get16(const unsigned char* p)
{
    return static_cast<unsigned short>(p[0] | p[1] << 8);
}

// The inverse of get16, so a setter and its getter agree as long as they use the same offset.
void put16(unsigned char* p, unsigned short value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}

// The text of a block up to its first zero byte (the whole block when it has none).
std::string blockText(const unsigned char* block, size_t size)
{
    const unsigned char* end = std::find(block, block + size, 0);
    return std::string(reinterpret_cast<const char*>(block), static_cast<size_t>(end - block));
}

} // namespace

// The callback goes to HXDeviceInterface as a copy, because the base classes are built before the
// body runs and the body still needs it for Vexlen. Moving it in the initializer list would leave
// Vexlen with a moved-from callback.
HXDeviceInterfaceCamera::HXDeviceInterfaceCamera(std::string matchText, unsigned short vid,
                                                 unsigned short pid, std::string path,
                                                 LogCallBack logCallBack)
    : HXDeviceInterface(vid, pid, std::move(path), logCallBack, 0), Vexlen(),
      m_matchText(std::move(matchText))
{
    Vexlen::setLogCallBack(std::move(logCallBack));
}

// Differs from the other constructor only in handing the caller's video system to Vexlen.
HXDeviceInterfaceCamera::HXDeviceInterfaceCamera(std::string matchText, unsigned short vid,
                                                 unsigned short pid, std::string path,
                                                 LogCallBack logCallBack,
                                                 std::shared_ptr<vexlen::IVideoSystem> system)
    : HXDeviceInterface(vid, pid, std::move(path), logCallBack, 0), Vexlen(std::move(system)),
      m_matchText(std::move(matchText))
{
    Vexlen::setLogCallBack(std::move(logCallBack));
}

// The two channels are closed independently, since the serial port can be open without the video
// device and the other way round.
HXDeviceInterfaceCamera::~HXDeviceInterfaceCamera()
{
    if (Vexlen::isOpened())
        Vexlen::closeDevice();
    if (m_transfer)
        m_transfer->close();
}

// Both bases keep their own callback, so both have to be told; the move comes last because the
// first call still needs the value.
void HXDeviceInterfaceCamera::setLogCallBack(LogCallBack logCallBack)
{
    HXDeviceInterface::setLogCallBack(logCallBack);
    Vexlen::setLogCallBack(std::move(logCallBack));
}

bool HXDeviceInterfaceCamera::open()
{
    // Without a match text there is nothing to select a camera by, so no device is opened.
    if (m_matchText.empty())
        return false;
    if (!Vexlen::openDevice(m_matchText, std::string(), 0, 0))
        return false;
    // Opening succeeds only when both reads do; a failed serial number read means the firmware
    // version is not requested.
    if (!readSerialNumber())
        return false;
    return readFirmwareVersion();
}

bool HXDeviceInterfaceCamera::readSerialNumber()
{
    if (!Vexlen::isOpened())
        return false;
    unsigned char block[kBlockLength] = {};
    if (!executeExtendGetCmd(kSerialNumber, block, kBlockLength, kUnit))
        return false;
    // The text is stored before the check below, so a block of zeros leaves m_sn empty and makes
    // the method return false even though the command itself succeeded.
    m_sn = blockText(block, sizeof block);
    return std::any_of(block, block + kBlockLength, [](unsigned char b) { return b != 0; });
}

bool HXDeviceInterfaceCamera::readFirmwareVersion()
{
    if (!Vexlen::isOpened())
        return false;
    unsigned char block[kBlockLength] = {};
    if (!executeExtendGetCmd(kFirmwareVersion, block, kBlockLength, kUnit))
        return false;
    std::string version = blockText(block, sizeof block);
    // The leading V and the first line feed with the one character after it are removed, so
    // "V1.0.3" followed by a line feed becomes "1.0.3". The erase stops at the end of the string
    // when nothing follows the line feed. An empty version still counts as a successful read.
    if (!version.empty() && version[0] == 'V')
        version.erase(0, 1);
    size_t lineFeed = version.find('\n');
    if (lineFeed != std::string::npos)
        version.erase(lineFeed, 2);
    m_firmwareVersion = version;
    return true;
}

void HXDeviceInterfaceCamera::close()
{
    Vexlen::closeDevice();
    closeSerial();
}

// From here to getNetworkConfigInfo the operations do nothing for this class: they return a
// failure value and leave their output arguments untouched.
int HXDeviceInterfaceCamera::connect() { return -1; }
bool HXDeviceInterfaceCamera::disconnect() { return false; }
bool HXDeviceInterfaceCamera::getDeviceInfo(DeviceType&, std::string&, std::string&, std::string&, std::string&)
{
    return false;
}
bool HXDeviceInterfaceCamera::getSubDeviceInfo(std::vector<HXDeviceBaseInfo>*) { return false; }
bool HXDeviceInterfaceCamera::synchTime(unsigned long) { return false; }
bool HXDeviceInterfaceCamera::configServer(std::string, short, std::string, std::string) { return false; }
bool HXDeviceInterfaceCamera::configCertification(unsigned char*, short) { return false; }
bool HXDeviceInterfaceCamera::getNetworkConfigInfo(unsigned int&) { return false; }

// Tells the state of the video device only; isSerialOpend answers for the serial port.
bool HXDeviceInterfaceCamera::isOpened()
{
    return Vexlen::isOpened();
}

// Uses the same selector as switchDeviceMode, with 01 01 in the two bytes where that method puts
// its mode. The open check is left to writeBlock.
bool HXDeviceInterfaceCamera::restoreDevice()
{
    unsigned char block[kBlockLength] = {};
    block[0] = 0x01;
    block[1] = 0x01;
    return writeBlock(kDeviceMode, block);
}

// Returns -1 when no serial transfer exists and -2 when it exists but is closed; otherwise the
// result is that of the transfer. readData follows the same scheme.
int HXDeviceInterfaceCamera::writeData(unsigned char* data, int length)
{
    if (!m_transfer)
        return -1;
    if (!m_transfer->IsOpen())
        return -2;
    return m_transfer->write(data, length);
}

int HXDeviceInterfaceCamera::readData(unsigned char* buffer, int length, int timeoutMs)
{
    if (!m_transfer)
        return -1;
    if (!m_transfer->IsOpen())
        return -2;
    return m_transfer->read(buffer, length, timeoutMs);
}

bool HXDeviceInterfaceCamera::openSerial(std::string port)
{
    if (!m_transfer) {
        m_transfer = std::make_shared<HXSerialPortApi>(std::move(port), kSerialBaudRate);
        return m_transfer->open();
    }
    // An existing transfer is used again and the port argument is ignored, so closeSerial must be
    // called before changing to another port. A transfer whose open failed is kept, and the next
    // call tries it again.
    return m_transfer->IsOpen() || m_transfer->open();
}

void HXDeviceInterfaceCamera::closeSerial()
{
    if (m_transfer) {
        m_transfer->close();
        // Dropping the object is what lets the next openSerial take a new port name.
        m_transfer.reset();
    }
}

bool HXDeviceInterfaceCamera::isSerialOpend()
{
    return m_transfer && m_transfer->IsOpen();
}

// Clears the block first because callers pass uninitialised arrays and decode them whatever the
// result. The block must hold kBlockLength bytes, and callers check beforehand that the camera is
// open.
bool HXDeviceInterfaceCamera::readBlock(int selector, unsigned char* block)
{
    std::memset(block, 0, kBlockLength);
    return executeExtendGetCmd(selector, block, kBlockLength, kUnit);
}

bool HXDeviceInterfaceCamera::writeBlock(int selector, unsigned char* block)
{
    if (!Vexlen::isOpened())
        return false;
    return executeExtendSetCmd(selector, block, kBlockLength, kUnit);
}

// Reads the current framing block, lets edit change it in place and writes the whole block back,
// so bytes that edit leaves alone keep the camera's values. When the read fails nothing is
// written, as zeros would otherwise replace the settings that edit does not cover.
bool HXDeviceInterfaceCamera::editFramingBlock(const std::function<void(unsigned char*)>& edit)
{
    if (!Vexlen::isOpened())
        return false;
    unsigned char block[kBlockLength];
    if (!readBlock(kFraming, block))
        return false;
    edit(block);
    return executeExtendSetCmd(kFraming, block, kBlockLength, kUnit);
}

// Getters: nothing on a closed camera; otherwise the decoded block and the read's result.
#define HX_CAMERA_GET(selector, decode)                                                            \
    if (!Vexlen::isOpened())                                                                       \
        return false;                                                                              \
    unsigned char b[kBlockLength];                                                                 \
    bool ok = readBlock(selector, b);                                                              \
    decode;                                                                                        \
    return ok

// Setters: a zeroed block with the fields filled.
#define HX_CAMERA_SET(selector, fill)                                                              \
    if (!Vexlen::isOpened())                                                                       \
        return false;                                                                              \
    unsigned char b[kBlockLength] = {};                                                            \
    fill;                                                                                          \
    return writeBlock(selector, b)

bool HXDeviceInterfaceCamera::switchDeviceMode(DeviceMode mode)
{
    if (!Vexlen::isOpened())
        return false;
    unsigned char b[kBlockLength] = {};
    put16(b, static_cast<unsigned short>(mode));
    // The write has to come before the release below, which happens only when the command
    // succeeded; after a failed switch the controller is kept.
    bool ok = writeBlock(kDeviceMode, b);
    // Any other mode makes the camera leave and come back as another device.
    if (ok && mode != NormalMode && mode != LoadLogMode)
        Vexlen::releaseController();
    return ok;
}

bool HXDeviceInterfaceCamera::setEnableVerticalScreen(bool on) { HX_CAMERA_SET(kVerticalScreen, b[0] = on); }
// On a closed camera the output is left as it was. Once the read has been tried, the output is
// assigned even if the read failed, so it has meaning only when the method returns true. This
// holds for all getters built on the macro.
bool HXDeviceInterfaceCamera::getEnableVerticalScreen(bool& on) { HX_CAMERA_GET(kVerticalScreen, on = b[0] == 1); }

bool HXDeviceInterfaceCamera::setAutoFaceExposure(bool on, unsigned char value)
{
    // The outer parentheses keep the commas inside one macro argument; without them the
    // preprocessor would see too many arguments.
    HX_CAMERA_SET(kAutoFaceExposure, (b[0] = on, b[1] = value));
}
bool HXDeviceInterfaceCamera::getAutoFaceExposure(bool& on, unsigned char& value)
{
    HX_CAMERA_GET(kAutoFaceExposure, (on = b[0] == 1, value = b[1]));
}

bool HXDeviceInterfaceCamera::setHorizontalFlip(bool on) { HX_CAMERA_SET(kHorizontalFlip, b[0] = on); }
bool HXDeviceInterfaceCamera::getHorizontalFlip(bool& on) { HX_CAMERA_GET(kHorizontalFlip, on = b[0] == 1); }

bool HXDeviceInterfaceCamera::setAntiFlicker(int value)
{
    // Only the low byte is sent, so 300 would go out as 44; the getter accordingly returns 0 to
    // 255.
    HX_CAMERA_SET(kAntiFlicker, b[0] = static_cast<unsigned char>(value & 0xFF));
}
bool HXDeviceInterfaceCamera::getAntiFlicker(int& value) { HX_CAMERA_GET(kAntiFlicker, value = b[0]); }

bool HXDeviceInterfaceCamera::setHdr(bool on) { HX_CAMERA_SET(kHdr, b[0] = on); }
bool HXDeviceInterfaceCamera::getHdr(bool& on) { HX_CAMERA_GET(kHdr, on = b[0] == 1); }
// The qualified name ties this spelling to the setHdr of this class, even where a derived class
// has its own.
bool HXDeviceInterfaceCamera::setHDR(bool on) { return HXDeviceInterfaceCamera::setHdr(on); }
bool HXDeviceInterfaceCamera::getHDR(bool& on) { return HXDeviceInterfaceCamera::getHdr(on); }

bool HXDeviceInterfaceCamera::setLight(bool on, bool second, unsigned short value1, unsigned short value2,
                                       bool third)
{
    // Flags sit in bytes 0, 1 and 6, with the two 16-bit values between them at 2 and 4. A value1
    // of 0x0102 is stored as 02 01 in bytes 2 and 3.
    HX_CAMERA_SET(kLight, (b[0] = on, b[1] = second, put16(b + 2, value1), put16(b + 4, value2), b[6] = third));
}
bool HXDeviceInterfaceCamera::getLight(bool& on, bool& second, unsigned short& value1, unsigned short& value2,
                                       bool& third)
{
    HX_CAMERA_GET(kLight, (on = b[0] == 1, second = b[1] == 1, value1 = get16(b + 2), value2 = get16(b + 4),
                           third = b[6] == 1));
}

bool HXDeviceInterfaceCamera::setWhiteBalanceWithRGB(unsigned char red, unsigned char green, unsigned char blue)
{
    // Byte 3 goes out as 0. The getter reports the same byte as manual, where any non-zero value
    // counts as true, unlike the flags that are compared with 1.
    HX_CAMERA_SET(kWhiteBalanceRgb, (b[0] = red, b[1] = green, b[2] = blue, b[3] = 0));
}
bool HXDeviceInterfaceCamera::getWhiteBalanceWithRGB(unsigned char& red, unsigned char& green, unsigned char& blue,
                                                     bool& manual)
{
    HX_CAMERA_GET(kWhiteBalanceRgb, (red = b[0], green = b[1], blue = b[2], manual = b[3] != 0));
}

bool HXDeviceInterfaceCamera::setAreaMetering(bool on, unsigned short a, unsigned short c1, unsigned short c2,
                                              unsigned short d)
{
    // The flag takes byte 0, which puts the 16-bit fields at the odd offsets 1, 3, 5 and 7; the
    // getter must use the same ones.
    HX_CAMERA_SET(kAreaMetering, (b[0] = on, put16(b + 1, a), put16(b + 3, c1), put16(b + 5, c2), put16(b + 7, d)));
}
bool HXDeviceInterfaceCamera::getAreaMetering(bool& on, unsigned short& a, unsigned short& c1, unsigned short& c2,
                                              unsigned short& d)
{
    HX_CAMERA_GET(kAreaMetering, (on = b[0] == 1, a = get16(b + 1), c1 = get16(b + 3), c2 = get16(b + 5),
                                  d = get16(b + 7)));
}

bool HXDeviceInterfaceCamera::setAutoExposure(bool on, unsigned char value)
{
    HX_CAMERA_SET(kAutoExposure, (b[0] = on, b[1] = value));
}
bool HXDeviceInterfaceCamera::getAutoExposure(bool& on, unsigned char& value)
{
    HX_CAMERA_GET(kAutoExposure, (on = b[0] == 1, value = b[1]));
}

bool HXDeviceInterfaceCamera::getUsbProtocolVersion(unsigned char& version)
{
    HX_CAMERA_GET(kUsbProtocolVersion, version = b[0]);
}

bool HXDeviceInterfaceCamera::setAiFoucing(bool on) { HX_CAMERA_SET(kAiFocus, b[0] = on); }
bool HXDeviceInterfaceCamera::getAiFoucing(bool& on) { HX_CAMERA_GET(kAiFocus, on = b[0] == 1); }

bool HXDeviceInterfaceCamera::setFrameOffset(unsigned short a, unsigned short c1, unsigned short c2,
                                             unsigned short d)
{
    // There is no flag in this block, so the four fields start at byte 0, one byte earlier than in
    // the area metering block.
    HX_CAMERA_SET(kFrameOffset, (put16(b, a), put16(b + 2, c1), put16(b + 4, c2), put16(b + 6, d)));
}
bool HXDeviceInterfaceCamera::getFrameOffset(unsigned short& a, unsigned short& c1, unsigned short& c2,
                                             unsigned short& d)
{
    HX_CAMERA_GET(kFrameOffset, (a = get16(b), c1 = get16(b + 2), c2 = get16(b + 4), d = get16(b + 6)));
}

bool HXDeviceInterfaceCamera::setSoundMode(unsigned char mode) { HX_CAMERA_SET(kSoundMode, b[0] = mode); }
bool HXDeviceInterfaceCamera::getSoundMode(unsigned char& mode) { HX_CAMERA_GET(kSoundMode, mode = b[0]); }

bool HXDeviceInterfaceCamera::getIfForceOta(unsigned char& flag) { HX_CAMERA_GET(kForceOta, flag = b[0]); }

bool HXDeviceInterfaceCamera::setDirectionalPickUp(unsigned short value)
{
    HX_CAMERA_SET(kDirectionalPickUp, put16(b, value));
}
bool HXDeviceInterfaceCamera::getDirectionalPickUp(unsigned short& value)
{
    HX_CAMERA_GET(kDirectionalPickUp, value = get16(b));
}

// Framing block (selector 16): byte 0 mode (0 manual, 1 automatic framing, 2 solo frame),
// byte 1 set by the drag, field-of-view and solo setters, bytes 2-3 field of view or solo value,
// byte 4 wheel mode (2 for drag mode), byte 5 top byte of a solo value.
bool HXDeviceInterfaceCamera::getAutoFrame(bool& on) { HX_CAMERA_GET(kFraming, on = b[0] == 1); }
// Tests the same byte as getAutoFrame for another value, so one block can never report both modes.
bool HXDeviceInterfaceCamera::getSelfFrame(bool& on) { HX_CAMERA_GET(kFraming, on = b[0] == 2); }
// The cast brings back the sign: setFov(-2) stores FE FF, and these bytes read as -2 again.
bool HXDeviceInterfaceCamera::getFov(short& value) { HX_CAMERA_GET(kFraming, value = static_cast<short>(get16(b + 2))); }
// Drag mode keeps 2 in this byte and therefore reads as wheel mode off.
bool HXDeviceInterfaceCamera::getWheelMode(bool& on) { HX_CAMERA_GET(kFraming, on = b[4] == 1); }

// Changes the mode byte alone, so the field of view and wheel mode stay as the camera reported
// them.
bool HXDeviceInterfaceCamera::setAutoFrame(bool on)
{
    return editFramingBlock([on](unsigned char* b) { b[0] = on ? 1 : 0; });
}

// Also switches to manual framing and ends wheel or drag mode, since all of them share this block.
bool HXDeviceInterfaceCamera::setFov(short value)
{
    return editFramingBlock([value](unsigned char* b) {
        b[0] = 0;
        b[1] = 1;
        put16(b + 2, static_cast<unsigned short>(value));
        b[4] = 0;
    });
}

bool HXDeviceInterfaceCamera::setSoloFrame(int value)
{
    return editFramingBlock([value](unsigned char* b) {
        const unsigned int v = static_cast<unsigned int>(value);
        for (int i = 0; i < 4; ++i)
            b[2 + i] = static_cast<unsigned char>(v >> (8 * i));
        // Byte 4 is set after the loop because the loop writes it too and it must end as wheel
        // mode 0. For 0x11223344, bytes 2 to 5 go out as 44 33 00 11.
        b[0] = 2;
        b[1] = 1;
        b[4] = 0;
    });
}

bool HXDeviceInterfaceCamera::setWheelMode(bool on)
{
    return editFramingBlock([on](unsigned char* b) {
        // Wheel mode goes with manual framing, so automatic or solo framing ends even when the
        // wheel mode is being turned off.
        b[0] = 0;
        b[4] = on ? 1 : 0;
    });
}

bool HXDeviceInterfaceCamera::setDragMode(bool on)
{
    return editFramingBlock([on](unsigned char* b) {
        b[0] = 0;
        b[1] = 1;
        // Drag and wheel mode share this byte, so setting one replaces the other, and turning drag
        // mode off also clears wheel mode.
        b[4] = on ? 2 : 0;
    });
}
