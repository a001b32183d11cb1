/*
 * Composes the support mail as a mailto link and lets the device open it. Ask CanSendEmail first,
 * since SendEmail does not test the address itself.
 */
#include "ui/support_mail.h"

#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/lang/languages.h"

namespace {

/// Mail programs do not read "+" as a space.
std::string MyEscapeURL(std::string_view url) {
    // A real plus sign has been escaped by now, so each "+" left stands for a space: "a b" became
    // "a+b" and now becomes "a%20b".
    return Replace(EscapeUrl(url), "+", "%20");
}

}  // namespace

bool CanSendEmail() {
    return !Settings::Text("supportAddress").empty();
}

void SendEmail() {
    Device& device = Device::Instance();
    const std::string subject = "[" + Tr("Pellwick2") + "]";
    const std::string body = "- Version:" + Device::AppVersion() + "\n- Device Model:" + device.Model() +
                             "\n- OS:" + device.OperatingSystem() + "\n" + Tr("AskInfo");
    device.OpenUrl("mailto:" + Settings::Text("supportAddress") + "?subject=" + MyEscapeURL(subject) +
                   "&body=" + MyEscapeURL(body));
}
