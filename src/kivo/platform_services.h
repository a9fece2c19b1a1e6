#pragma once

#include "kivo/models/window_media_data.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <optional>

namespace kivo {

// How "launchUrl" asks for an address to be shown.
struct WebBrowserOptions {
    QString windowName;
    bool popupWindow = false;
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
};

// Only web and mail addresses may be handed to the desktop: a remote server must
// not be able to make the client open local files or other registered handlers.
bool isLaunchableUrl(const QUrl& url);

// The operating system this program runs on, as the server is told: "linux", "macos", "windows",
// or Qt's product type elsewhere.
QString operatingSystemName();

// The platform facilities that page methods use: clipboard, address launcher,
// window. Failures are thrown as KivoError with a text fit for the server.
class PlatformServices {
  public:
    virtual ~PlatformServices();

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;

    // Opens a web or mail address in the desktop's handler. Any other scheme is
    // refused with a debug line and false. Not overridable, so every launcher checks.
    bool openWebBrowser(const QUrl& url, const WebBrowserOptions& options = {});
    // Whether openWebBrowser would hand the address on.
    bool canLaunchUrl(const QUrl& url);
    virtual void closeInAppWebView() {}

    virtual void windowToFront() = 0;
    // The window's state as the window manager reports it; all values unknown without a window.
    virtual void readWindowMedia(std::function<void(const WindowMediaData&)> done) = 0;
    // Only meaningful where the toolkit runs inside a web browser: a no-op on the desktop.
    virtual void setBrowserContextMenuEnabled(bool enabled) {}

  protected:
    // Called only with addresses that passed isLaunchableUrl.
    virtual bool openUrl(const QUrl& url, const WebBrowserOptions& options) = 0;
    virtual bool canOpenUrl(const QUrl& url) { return true; }
};

// QClipboard, QDesktopServices and the application's window.
class QtPlatformServices : public PlatformServices {
  public:
    explicit QtPlatformServices(QWindow* window = nullptr) : window_(window) {}

    void setWindow(QWindow* window) { window_ = window; }
    QWindow* window() const { return window_; }

    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    void windowToFront() override;
    void readWindowMedia(std::function<void(const WindowMediaData&)> done) override;

  protected:
    bool openUrl(const QUrl& url, const WebBrowserOptions& options) override;

  private:
    QPointer<QWindow> window_;
};

}  // namespace kivo
