// The pop-up service's answers: any body reads without a crash, into a fresh record or not at
// all; an image or link address kept from an answer opens as https on the host that was checked.
#include "PopUps/InviteReviewJson.h"

#include "FuzzQt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    if (size < 1)
        return 0;
    const QByteArray body = hxfuzz::Bytes(data + 1, size - 1);
    if (data[0] & 1) {
        stRtnIvMsg answer;
        answer.message = QStringLiteral("untouched");
        if (!InviteReviewJson::ParsePopState(body, answer)) {
            if (answer.message != QLatin1String("untouched") || answer.answered)
                std::abort();
            return 0;
        }
        for (const QString& address : {answer.imageUrl, answer.webUrl}) {
            if (!address.isEmpty() && !hxfuzz::OpensAsHttps(address))
                std::abort();
        }
    } else {
        stInviteState state;
        if (!InviteReviewJson::ParseInvitation(body, state)) {
            if (state.answered || state.resultCode != -1)
                std::abort();
            return 0;
        }
        if (!state.answered || state.invitationType < 0 || state.invitationType > 2)
            std::abort();
    }
    return 0;
}
