#pragma once

#include "ui/material/theme_data.h"

#include <QString>

#include <list>
#include <memory>
#include <mutex>
#include <optional>

// The themes parsed last, so a page that rebuilds often reads the same theme text once. A kept
// theme is found by its attribute text, the brightness asked for and a parent theme equal to the
// one it was made with (or none). Safe to use from several threads.
namespace kivo {

class ThemeCache {
  public:
    struct Key {
        QString text;
        bool present = false;  // whether the attribute was there at all
        std::optional<ui::material::Brightness> brightness;
        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit ThemeCache(int capacity = 16) : capacity_(capacity) {}

    // The kept theme, the same object each time it is found; null when none is kept.
    std::shared_ptr<const ui::material::ThemeData> find(const Key& key,
                                                        const ui::material::ThemeData* parent);
    // Keeps `theme`; the least recently used theme goes when more than `capacity` are kept.
    void insert(const Key& key, const ui::material::ThemeData* parent,
                std::shared_ptr<const ui::material::ThemeData> theme);
    void clear();
    int size() const;

  private:
    struct Entry {
        Key key;
        std::shared_ptr<const ui::material::ThemeData> parent;  // a copy; null without a parent
        std::shared_ptr<const ui::material::ThemeData> theme;
    };
    static bool sameParent(const Entry& e, const ui::material::ThemeData* parent);

    mutable std::mutex mutex_;
    std::list<Entry> entries_;  // most recently used first
    int capacity_;
};

// The process-wide cache of the themes read from attributes.
ThemeCache& themeCache();

}  // namespace kivo
