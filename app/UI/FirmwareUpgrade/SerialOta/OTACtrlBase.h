#pragma once
// Base of the serial update controllers of the camera home's devices. A controller finds the
// device's serial (CDC) port among the maker's ports (CUtility's vendor rule) by the current
// catalogue entry's product id or recovery product id, opens it at 1,500,000 baud 8N1,
// announces the package with a control frame and then sends data frames whenever the device
// asks for them; the device's replies drive everything else.
//
// A controller lives on one thread (the update worker's): every operation but setOtaFile and
// requestStop runs there. The package is read once per start; a repeated request for frame 0
// is served from memory.

#include "UI/FirmwareUpgrade/SerialOta/OtaFrame.h"
#include "UI/FirmwareUpgrade/SerialOta/OtaReplyParser.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace LegacyOta {

// Waits and counts of the start sequence and the transfer (tests shorten them).
struct OtaTiming {
    int portAttempts = 5;         // port searches of one start
    int portRetryMs = 0;          // pause after a search that found no port
    int windowTimeoutMs = 5000;   // OTACtrl5240: a window's acknowledgement must come within
};

using OtaResultCodes = QMap<QString, unsigned char>;

// What the cameras' and the video bar's result codes (sub-command 6) say. "NN[0]" 0x01 is the
// device's success, 0xFF no verdict yet, any other value a failure; a success before the whole
// package was sent ("complete" 0) is no success.
enum class OtaVerdict { None, Success, Failure };
OtaVerdict ReadResultCodes(const OtaResultCodes& codes);

class OTACtrlBase : public QObject {
    Q_OBJECT
public:
    static constexpr int kBaudRate = 1500000;

    explicit OTACtrlBase(QObject* parent = nullptr);
    ~OTACtrlBase() override;

    virtual void sendOTAControl(int fileSize, int frameCount, bool flag) = 0;
    // Writes one data frame (as it stands by default).
    virtual void sendFrame(int index, const uchar* data, int length);
    // Reads what the port holds and acts on every complete reply.
    virtual void getData();
    // Feeds received bytes to the reply parser; the replies they complete, in order.
    virtual std::vector<OtaReply> reader_recv(const uchar* data, int length);
    // Reads size bytes at position of the file into buffer: the count read, or -1.
    virtual int ReadOtaFile(QString path, int position, int size, uchar* buffer);
    virtual bool findPort(int pass) = 0;
    // Port search with retries, open, control frame; s_serialNoFond when no port opens.
    virtual void startOTA();
    // Sends the data frames the device asked for (by default its window: sendWindow).
    virtual void sendOtaData();
    // Measures the package and sends the control frame (nothing without a package path).
    virtual void checkOtaFile();
    // Any thread.
    virtual void setOtaFile(QString path);
    // Deletes the package file; clears and closes the port.
    virtual void otaSucc();

    QString otaFile() const;
    void setTiming(const OtaTiming& timing);
    OtaTiming timing() const;
    // Ends a running port search at its next pause, and every later one (any thread; used
    // when the worker shuts down).
    void requestStop();
    QSerialPort& serialPort() { return *m_port; }
    int frameCount() const { return m_frameCount; }
    qint64 fileSize() const { return m_fileSize; }

signals:
    void s_checkOTAFileResult(bool ok);
    void s_transfError();
    void s_transfProgress(int step);
    void s_intsallProgress(int percent);
    void s_installResult(bool ok);
    void s_serialNoFond();
    void s_receiveDeivceResponse();
    void s_installResultCode(QMap<QString, unsigned char> codes);

public slots:
    virtual void slot_seriesReady();
    virtual void error(QSerialPort::SerialPortError error);

protected:
    // Reads every byte the port holds and hands each complete reply to handleReply.
    void readReplies();
    virtual void handleReply(const OtaReply& reply) = 0;
    // The common port search: the maker's ports with the catalogue's product id or recovery
    // product id; the last match wins unless stopAtFirst. On a match the port is configured.
    bool searchPort(bool stopAtFirst, bool logPorts);
    // Loads the package into the file image, once per start (deleteFile: the file goes once
    // read). False when there is nothing to send: unreadable, short or empty.
    bool loadPackage(bool deleteFile);
    // Frames nextFrame ... nextFrame + 1999 (and below the frame count).
    void sendWindow();
    // Writes a frame; the count the port took.
    virtual qint64 writeToPort(const QByteArray& frame);
    // Sub-command 2: the next frame the device wants (a u32).
    void storeNextFrame(const OtaReply& reply);
    // After sub-command 2: the frames asked for (sendOtaData), the package loaded first when
    // the device asks for the first frame (deleteFile as loadPackage); nothing to send, nothing.
    void sendAskedFrames(bool deleteFile);
    // Sub-command 4 of the controllers that close on a refusal: the package check's result.
    void checkResultClosingOnRefusal(const OtaReply& reply);
    // Sub-command 6 of the cameras: the two result codes, and "complete" 1 when the last
    // window of the package had gone out before them.
    void emitResultCodes(const OtaReply& reply);
    void closePort();
    // The pause between two port searches; false when a stop was requested.
    bool pauseForRetry(int ms);
    bool stopRequested() const { return m_stopRequested.load(); }

    QSerialPort* m_port = nullptr;
    int m_frameCount = 0;
    qint64 m_fileSize = 0;
    QByteArray m_image;
    quint32 m_nextFrame = 0;
    bool m_loadedThisStart = false;
    bool m_lastWindowSent = false;

private:
    mutable std::mutex m_mutex; // the package path, the timing and the stop flag
    QString m_path;
    OtaTiming m_timing;
    std::condition_variable m_stopChanged;
    std::atomic<bool> m_stopRequested{false};
    OtaReplyParser m_parser;
};

} // namespace LegacyOta
