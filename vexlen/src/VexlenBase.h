/*
 * Defines the interface that the facade drives and holds the state that implementations share,
 * such as the match text, picture size, rate, streaming flag and log callback. Device access and
 * the camera controls are pure virtual, while the base gives working versions of the parts that
 * need no device. Range getters return their results through references, and the setters for
 * single controls take pointers.
 */
#pragma once
// The implementation side of the Vexlen facade: one object per bound camera.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

class VexlenBase {
public:
    using LogCallBack = std::function<void(std::string)>;
    using ErrorCallBack = std::function<void(int)>;
    using FrameCallBack = std::function<void(unsigned char*, int, int, int)>;

    VexlenBase(std::string matchText, std::string devicePath, int first, int second);
    // Virtual so that deleting through a base pointer also runs the derived destructor.
    virtual ~VexlenBase();
    VexlenBase(const VexlenBase&) = delete;
    VexlenBase& operator=(const VexlenBase&) = delete;

    virtual int getDeviceId(std::string matchText) = 0;
    virtual bool openDevice() = 0;
    virtual void closeDevice() = 0;
    virtual bool startStreaming(FrameCallBack frameCallBack, std::string streamName) = 0;
    // An override that still needs the flag cleared and the wait on m_lock2 has to call this
    // version.
    virtual void stopStreaming();
    virtual bool grabFrame(unsigned char* buffer) = 0;
    virtual bool isOpened() = 0;
    virtual bool executeExtendGetCmd(int* unit, int* selector, unsigned char* buffer, int* length) = 0;
    virtual bool executeExtendSetCmd(int* unit, int* selector, unsigned char* buffer, int* length) = 0;
    virtual bool setBrightness(long* value) = 0;
    virtual bool setSharpness(long* value) = 0;
    virtual bool setSaturation(long* value) = 0;
    virtual bool setContrast(long* value) = 0;
    virtual bool setWhiteBalance(long* value) = 0;
    virtual bool setAutoWhiteBalance(unsigned char* on) = 0;
    virtual bool setFocus(long* value) = 0;
    virtual bool setAutoFocus(unsigned char* on) = 0;
    // The base version reads both pointers unchecked, so neither may be null; it stores the values
    // and always returns true.
    virtual bool setResolution(unsigned* width, unsigned* height);
    virtual bool setFPSAndResolution(unsigned width, unsigned height, unsigned fps) = 0;
    virtual bool setFPS(unsigned* fps);
    virtual bool setPan(long* value) = 0;
    virtual bool setTilt(long* value) = 0;
    virtual bool setZoom(long* value) = 0;
    virtual bool getBrightness(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getSharpness(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getSaturation(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getContrast(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getWhiteBalance(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getAutoWhiteBalance(unsigned char& on) = 0;
    virtual bool getFocus(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getAutoFocus(unsigned char& on) = 0;
    virtual bool getPan(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getTilt(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool getZoom(long& value, long& min, long& max, long& step, long& def) = 0;
    virtual bool setErrorCallBack(ErrorCallBack errorCallBack) = 0;
    virtual void setLogCallBack(LogCallBack logCallBack);
    // The bound capture node; empty in the base.
    virtual std::string videoNode();

    int width() const { return m_width; }
    int height() const { return m_height; }
    int buffSize() const { return m_buffSize; }
    bool streamingFlag() const { return m_streaming; }
    const std::string& matchText() const { return m_matchText; }
    // Sends a line to the log callback when one is set.
    void log(const std::string& line) const;
    // Lets a caller avoid building log text that nobody would receive.
    bool hasLog() const { return static_cast<bool>(m_logCallBack); }

protected:
    std::string m_matchText;
    std::string m_devicePath;
    int m_first;
    int m_second;
    std::atomic<bool> m_closed{true};
    // These are atomic so that the getters can read them without a lock while another thread
    // stores new values. The initial 1920 by 1080 at 30 holds until a setter replaces it.
    std::atomic<int> m_width{1920};
    std::atomic<int> m_height{1080};
    std::atomic<int> m_buffSize{0};
    std::atomic<int> m_fps{30};
    LogCallBack m_logCallBack;
    // The base only ever clears this, in stopStreaming; setting it is left to the derived class.
    std::atomic<bool> m_streaming{false};
    std::mutex m_lock1;
    // Taken by stopStreaming after it clears m_streaming, so work done under this lock has ended
    // by the time that call returns.
    std::mutex m_lock2;
    std::mutex m_lock3;
};
