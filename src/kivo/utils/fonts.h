#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

// Font families supplied by the application as files or addresses. The attribute "fonts" names
// them; UserFonts registers each family once per source for the life of the process, after which
// text styles can use the family by name. A family that fails to load stays unregistered and text
// falls back to the default font.
namespace kivo {

// The page's "fonts": a JSON object from family name to source text (a family whose source is null
// is left out). Absent gives absent; JSON of another shape, also a source that is not a text,
// throws ParseError.
std::optional<QMap<QString, QString>> fontsFromJson(const QJsonValue& json);

// One registration of a family from one source: loading until the bytes have arrived, then
// loaded, or failed with an error text. Announces the end with finished().
class UserFontLoader : public QObject {
    Q_OBJECT
  public:
    enum class Status { loading, loaded, failed };

    UserFontLoader(QString family, QString source) : family_(std::move(family)), source_(std::move(source)) {}

    const QString& family() const { return family_; }
    const QString& source() const { return source_; }
    Status status() const { return status_; }
    const QString& error() const { return error_; }

  Q_SIGNALS:
    void finished();

  private:
    friend class UserFonts;
    // Registers the font in `bytes`, once they have arrived.
    void finishWithBytes(const QByteArray& bytes);
    void succeed();
    void fail(const QString& error);

    QString family_;
    QString source_;
    Status status_ = Status::loading;
    QString error_;
};

// The process-wide registry from family + source to its loader; never cleared.
class UserFonts {
  public:
    // Prints "Load font from file: <path>"; unless `family` was already loaded from `path`,
    // starts a loader that reads the file asynchronously. Returns the key's loader.
    static UserFontLoader* loadFontFromFile(const QString& family, const QString& path);
    // Prints "Load font from URL: <url>"; unless `family` was already loaded from `url`, starts a
    // loader that fetches the address with an HTTP GET (any status but 200 fails it with
    // "Failed to load font <url>"). Returns the key's loader.
    static UserFontLoader* loadFontFromUrl(const QString& family, const QString& url);

    // The loader registered for `family` from `source`, if any.
    static UserFontLoader* find(const QString& family, const QString& source);
    // How many family + source keys the registry holds.
    static int count();
};

}  // namespace kivo
