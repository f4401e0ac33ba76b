#pragma once

#include "UI/Help/faqSt.h"

#include <QString>

#include <functional>

class QObject;
class loadingCtrlTips;

namespace FaqPolling {

// Asks the FAQ worker's cache for the product's FAQ on a pool thread while the toast shows;
// a loaded result reaches `deliver` on the GUI thread while `receiver` lives. The task reads
// only the toast's atomic showing flag (its owner hides the toast before it goes).
void Start(loadingCtrlTips* toast, const QString& productCode, QObject* receiver,
           std::function<void(const faqSt&, const QString&)> deliver);

} // namespace FaqPolling
