/*
 * Polls getFaq on a pool thread, sleeping before each request, until a result is loaded or the
 * toast is hidden, then queues the delivery through the application object.
 */
#include "UI/Help/FaqPolling.h"

#include "Common/HandOff.h"

#include "Controls/loadingCtrlTips.h"
#include "UI/Help/QNetWorkOpSyn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <thread>

namespace {

constexpr int kFaqPollMs = 500;

} // namespace

void FaqPolling::Start(loadingCtrlTips* toast, const QString& productCode, QObject* receiver,
                       std::function<void(const faqSt&, const QString&)> deliver)
{
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([toast, guard, productCode, deliver = std::move(deliver)] {
        faqSt result;
        while (toast->isShowing() && !result.loaded) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kFaqPollMs));
            // The toast may have been hidden during the sleep, so the flag is read again before
            // asking.
            if (!toast->isShowing())
                break;
            result = QNetWorkOpSyn::GetInstance()->getFaq(productCode);
        }
        if (!result.loaded || !toast->isShowing())
            return;
        // The receiver is tested inside the queued call, because it can be destroyed between
        // posting and running.
        QMetaObject::invokeMethod(qApp, HandOff::Post([guard, result, productCode, deliver] {
            if (guard)
                deliver(result, productCode);
        }), Qt::QueuedConnection);
    });
}
