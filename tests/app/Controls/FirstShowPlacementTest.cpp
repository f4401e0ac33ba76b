// Pop-ups stand where they were placed under a reparenting window manager that frames a window
// at the screen's corner first and moves the frame to the window's place afterwards: the
// program reads the notices of its own last move or resize only once the frame exists, as a
// busy machine does.

#include "Common/CUtility.h"
#include "Controls/HXDialogBase.h"
#include "Controls/HXTipWidget.h"
#include "Controls/HXToastControl.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QX11Info>
#include <QtTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <functional>

namespace {

// In milliseconds. It bounds both the request loop in Map and the waits for a window to be
// exposed.
constexpr int kWaitMs = 15000;

// Frames each window the way openbox does: on its map request a new frame at (0, 0), the window
// reparented into it; then the frame moved to where the window asked to be, and both mapped.
// Like openbox, it sends no synthetic notice: the window stands where it asked to be.
class CornerFirstWindowManager {
public:
    CornerFirstWindowManager()
    {
        // A connection of its own, apart from Qt's, so the server treats manager and program as
        // two clients. xcb_connect returns an object even when it fails, hence the error check
        // here and the disconnect in the destructor.
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        // The server lets one client at a time select this mask on the root window. With another
        // window manager running, the checked request returns an error and m_running stays false.
        xcb_generic_error_t* error =
            xcb_request_check(m_connection, xcb_change_window_attributes_checked(m_connection, m_root,
                                                                                  XCB_CW_EVENT_MASK, &mask));
        m_running = error == nullptr;
        free(error);
    }
    ~CornerFirstWindowManager()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    CornerFirstWindowManager(const CornerFirstWindowManager&) = delete;
    CornerFirstWindowManager& operator=(const CornerFirstWindowManager&) = delete;

    bool IsRunning() const { return m_running; }

    // The server maps an override-redirect window directly and sends no map request, so calling
    // Map for one would just run into the timeout. A failed query counts as not override-redirect.
    bool IsOverrideRedirect(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool bypass = reply && reply->override_redirect;
        free(reply);
        return bypass;
    }

    // Answers requests until the window was framed and mapped; `framed` runs once it sits in its
    // frame and before the frame moves.
    bool Map(xcb_window_t window, const std::function<void()>& framed)
    {
        // Map runs on the thread that also runs the Qt event loop. While it loops, the program
        // reads no notices unless `framed` makes it do so.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                // The queue is polled before the socket, because events xcb has already read no
                // longer make the descriptor readable. The 100 ms limit lets the loop look at the
                // clock again when nothing arrives.
                pollfd ready{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                poll(&ready, 1, 100);
                continue;
            }
            // The top bit marks events sent by another client with SendEvent; without it the rest
            // is the plain event type.
            const uint8_t type = event->response_type & 0x7f;
            bool done = false;
            if (type == XCB_CONFIGURE_REQUEST)
                Configure(*reinterpret_cast<xcb_configure_request_event_t*>(event));
            else if (type == XCB_MAP_REQUEST)
                done = Frame(reinterpret_cast<xcb_map_request_event_t*>(event)->window, window, framed);
            free(event);
            if (done)
                return true;
        }
        return false;
    }

private:
    // Grants the request as asked, except that sibling and stacking order are dropped. The server
    // expects the values packed in ascending order of their mask bits, so the order of the take
    // calls matters. A request for width and height alone gives mask 4 | 8 = 12, with the width in
    // values[0] and the height in values[1].
    void Configure(const xcb_configure_request_event_t& request)
    {
        uint32_t values[5];
        uint16_t mask = 0;
        int count = 0;
        const auto take = [&](uint16_t bit, uint32_t value) {
            if (request.value_mask & bit) {
                mask |= bit;
                values[count++] = value;
            }
        };
        // Coordinates are signed 16-bit numbers and are sign-extended before the cast, so -5 goes
        // out as 0xFFFFFFFB and not as 65531.
        take(XCB_CONFIG_WINDOW_X, uint32_t(int32_t(request.x)));
        take(XCB_CONFIG_WINDOW_Y, uint32_t(int32_t(request.y)));
        take(XCB_CONFIG_WINDOW_WIDTH, request.width);
        take(XCB_CONFIG_WINDOW_HEIGHT, request.height);
        take(XCB_CONFIG_WINDOW_BORDER_WIDTH, request.border_width);
        xcb_configure_window(m_connection, request.window, mask, values);
        Sync();
    }

    // Frames whichever window asked to be mapped, but returns true just for the awaited one, which
    // ends the loop in Map. The position is read before reparenting, since afterwards it would be
    // relative to the frame.
    bool Frame(xcb_window_t client, xcb_window_t awaited, const std::function<void()>& framed)
    {
        xcb_get_geometry_reply_t* place =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, client), nullptr);
        if (!place)
            return false;
        const xcb_window_t frame = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, frame, m_root, 0, 0, place->width, place->height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Back on the root window when this manager ends.
        xcb_change_save_set(m_connection, XCB_SET_MODE_INSERT, client);
        xcb_reparent_window(m_connection, client, frame, 0, 0);
        // The server must have carried out the reparenting before `framed` runs, or the program,
        // on its other connection, could find no notice of it yet.
        Sync();
        if (client == awaited && framed)
            framed();
        const uint32_t corner[] = {uint32_t(int32_t(place->x)), uint32_t(int32_t(place->y))};
        xcb_configure_window(m_connection, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, corner);
        xcb_map_window(m_connection, client);
        xcb_map_window(m_connection, frame);
        Sync();
        free(place);
        return client == awaited;
    }

    // A request with a reply: once it arrives, the server has processed all earlier requests on
    // this connection.
    void Sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_running = false;
};

// The program reads every notice the server sent it so far.
void ReadNotices()
{
    xcb_connection_t* connection = QX11Info::connection();
    // The round trip goes over Qt's own connection. Notices the server had already sent arrive
    // ahead of the reply, so they are there for the rounds below, which also deliver events posted
    // while handling others.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace

class FirstShowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPopUpStandsWhereItWasPlaced_data();
    void aPopUpStandsWhereItWasPlaced();

private:
    std::unique_ptr<CornerFirstWindowManager> m_manager;
    std::unique_ptr<QMainWindow> m_window;
};

void FirstShowPlacementTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The manager must be in place before the first show, otherwise the server maps the window
    // without asking.
    m_manager = std::make_unique<CornerFirstWindowManager>();
    QVERIFY(m_manager->IsRunning());
    m_window = std::make_unique<QMainWindow>();
    m_window->setWindowFlags(Qt::FramelessWindowHint);
    m_window->setCentralWidget(new QWidget);
    m_window->setGeometry(320, 140, 1280, 800);
    m_window->show();
    // Map blocks without running the Qt event loop, so requests still in Qt's output buffer must
    // go out first or the map request would never arrive.
    xcb_flush(QX11Info::connection());
    QVERIFY(m_manager->Map(xcb_window_t(m_window->winId()), {}));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kWaitMs));
    ReadNotices();
    QCOMPARE(m_window->geometry(), QRect(320, 140, 1280, 800));
}

void FirstShowPlacementTest::cleanupTestCase()
{
    m_window.reset();
    m_manager.reset();
}

void FirstShowPlacementTest::aPopUpStandsWhereItWasPlaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("toast over its page") << "toast";
    QTest::newRow("dialog centred on its window") << "dialog";
    QTest::newRow("tip centred on the screen, its window dimmed") << "tip";
}

void FirstShowPlacementTest::aPopUpStandsWhereItWasPlaced()
{
    QFETCH(QString, kind);
    QWidget* page = m_window->centralWidget();
    QPointer<QWidget> popUp;
    if (kind == "toast") {
        HXToastControl::ShowToast(page, "Update Successful", 60000);
        popUp = page->findChild<HXToastControl*>();
    } else if (kind == "dialog") {
        auto* dialog = new HXDialogBase(page, false);
        auto* layout = new QHBoxLayout(dialog);
        layout->addWidget(new QLabel("Firmware version : 9.9.9", dialog));
        dialog->show();
        popUp = dialog;
    } else {
        auto* tip = new HXTipWidget(page);
        tip->setContent("Do not disconnect the device.", "Leave", "Cancel");
        tip->setMaskParent(m_window.get(), true);
        CUtility::moveToScreenCenter(tip);
        tip->show();
        popUp = tip;
    }
    QVERIFY(popUp && popUp->isVisible());
    // Taken before the manager answers anything, so this is the place the program chose.
    const QRect placed(popUp->pos(), popUp->size());
    xcb_flush(QX11Info::connection());
    const auto id = xcb_window_t(popUp->winId());
    // ReadNotices runs while the frame is still at (0, 0), so the program handles its older
    // notices at the moment when the corner could be mistaken for the pop-up's place.
    if (!m_manager->IsOverrideRedirect(id))
        QVERIFY(m_manager->Map(id, ReadNotices));
    QVERIFY(QTest::qWaitForWindowExposed(popUp, kWaitMs));
    ReadNotices();
    QCOMPARE(QRect(popUp->pos(), popUp->size()), placed);
    // The comparison above would also pass for a pop-up that stays in a wrong place; this one ties
    // the place to the main window.
    QVERIFY2(m_window->geometry().contains(placed), qPrintable(QString("placed at %1,%2").arg(placed.x()).arg(placed.y())));
    delete popUp;
}

HX_QTEST_MAIN(FirstShowPlacementTest)
#include "FirstShowPlacementTest.moc"
