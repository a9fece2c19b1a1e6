/*
 * Maps the build platform to a name for the server, and puts scheme checks in front of address
 * launching. It also implements clipboard, window and launcher on top of Qt. openWebBrowser and
 * canLaunchUrl call isLaunchableUrl before they reach the virtual openUrl or canOpenUrl, so a
 * subclass only receives http, https or mailto addresses. Both Qt clipboard methods go through
 * clipboardOrThrow, which turns a missing GUI application into a KivoError. The window methods act
 * on window_, a QPointer that reads as null once the QWindow is destroyed, and windowToFront then
 * does nothing.
 */
#include "kivo/platform_services.h"

#include "kivo/errors.h"
#include "kivo/window/window_media_data_reader.h"
#include "ui/foundation/debug.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTimer>

namespace kivo {

QString operatingSystemName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::productType();
#endif
}

bool isLaunchableUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

PlatformServices::~PlatformServices() = default;

bool PlatformServices::openWebBrowser(const QUrl& url, const WebBrowserOptions& options) {
    if (!isLaunchableUrl(url)) {
        ui::debugPrint(QStringLiteral("Refused to open address with scheme \"%1\": %2")
                           .arg(url.scheme(), url.toString()));
        return false;
    }
    return openUrl(url, options);
}

bool PlatformServices::canLaunchUrl(const QUrl& url) {
    return isLaunchableUrl(url) && canOpenUrl(url);
}

namespace {

QClipboard* clipboardOrThrow() {
    // qobject_cast yields null when there is no application or only a QCoreApplication. In that
    // case QGuiApplication::clipboard is never called and the error is thrown instead.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = app ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) throw KivoError(QStringLiteral("Clipboard is not available"));
    return clipboard;
}

}  // namespace

QString QtPlatformServices::clipboardText() {
    return clipboardOrThrow()->text();
}

void QtPlatformServices::setClipboardText(const QString& text) {
    clipboardOrThrow()->setText(text);
}

void QtPlatformServices::windowToFront() {
    if (!window_) return;
    // A minimized window is restored first, because raise and requestActivate alone leave it
    // minimized.
    if (window_->visibility() == QWindow::Minimized) window_->showNormal();
    window_->raise();
    window_->requestActivate();
}

void QtPlatformServices::readWindowMedia(std::function<void(const WindowMediaData&)> done) {
    // The media data is taken now, synchronously. done is moved into a zero-delay timer, so it
    // always runs on a later event-loop turn after readWindowMedia has returned, never during the
    // call.
    const WindowMediaData data = getWindowMediaData(window_);
    // Window-manager answers arrive later on the event loop; keep that shape here too.
    QTimer::singleShot(0, [data, done = std::move(done)] { done(data); });
}

// The options are ignored because QDesktopServices takes only the URL. Its success flag is
// returned unchanged.
bool QtPlatformServices::openUrl(const QUrl& url, const WebBrowserOptions&) {
    return QDesktopServices::openUrl(url);
}

}  // namespace kivo
