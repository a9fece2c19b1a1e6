#pragma once

#include <QHash>
#include <QString>

#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kivo {

// An immutable hash map with cheap copies and cheap single-key changes.
//
// The state of the client is copied on every action and a page may hold tens of
// thousands of controls, so the control map must not be copied whole for a
// one-attribute update. This is a compressed hash-array-mapped prefix tree:
// 32-way nodes indexed by five bits of the key's hash at each level, entries and
// sub-nodes kept in two compact arrays. Copying the map copies one pointer;
// changing a key copies only the nodes on that key's path (a handful of small
// arrays), so the cost of a change grows with log32(n), not with n.
//
// Nodes are never changed once shared: a change writes into a node in place only
// while the map being changed is the node's sole owner (a map that is being filled
// in a loop), otherwise it copies the node first. The shape of the tree is a pure
// function of the set of keys, so two maps with equal contents have equal shapes
// and equality can skip every sub-tree the two maps share.
// The hash the map uses by default: Qt's, with a fixed seed so that the shape of a
// map depends only on its keys.
struct PersistentMapHash {
    template <typename K>
    uint32_t operator()(const K& key) const {
        return static_cast<uint32_t>(qHash(key, size_t(0x9e3779b9u)));
    }
};

template <typename K, typename V, typename Hash = PersistentMapHash>
class PersistentMap {
    struct Node;
    using NodePtr = std::shared_ptr<Node>;
    using Entry = std::pair<K, V>;

    static constexpr int kBits = 5;
    static constexpr uint32_t kMask = (1u << kBits) - 1;
    static constexpr int kMaxShift = 30;  // beyond this the hash is used up: collision nodes

    struct Node {
        uint32_t dataMap = 0;        // bit set: an entry sits at this hash fragment
        uint32_t nodeMap = 0;        // bit set: a sub-node sits at this hash fragment
        std::vector<Entry> entries;  // in bit order; in a collision node: all colliding entries
        std::vector<NodePtr> nodes;  // in bit order
        bool collision = false;
    };

  public:
    PersistentMap() = default;

    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    const V* find(const K& key) const {
        const Node* node = root_.get();
        const uint32_t h = hashOf(key);
        int shift = 0;
        while (node) {
            if (node->collision) {
                for (const Entry& e : node->entries)
                    if (e.first == key) return &e.second;
                return nullptr;
            }
            const uint32_t bit = bitFor(h, shift);
            if (node->dataMap & bit) {
                const Entry& e = node->entries[index(node->dataMap, bit)];
                return e.first == key ? &e.second : nullptr;
            }
            if (!(node->nodeMap & bit)) return nullptr;
            node = node->nodes[index(node->nodeMap, bit)].get();
            shift += kBits;
        }
        return nullptr;
    }

    bool contains(const K& key) const { return find(key) != nullptr; }

    V value(const K& key, const V& fallback = V()) const {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    // Sets `key` to `value` in this map; other copies of the map are not affected.
    void insert(const K& key, V value) {
        if (!root_)
            root_ = std::make_shared<Node>();
        else if (root_.use_count() > 1)
            root_ = std::make_shared<Node>(*root_);
        if (insertInto(*root_, key, hashOf(key), 0, std::move(value))) ++size_;
    }

    // Removes `key` from this map; other copies are not affected. Returns whether it was there.
    bool remove(const K& key) {
        if (!root_ || !contains(key)) return false;
        if (root_.use_count() > 1) root_ = std::make_shared<Node>(*root_);
        removeFrom(*root_, key, hashOf(key), 0);
        --size_;
        if (size_ == 0) root_.reset();
        return true;
    }

    PersistentMap inserted(const K& key, V value) const {
        PersistentMap copy = *this;
        copy.insert(key, std::move(value));
        return copy;
    }
    PersistentMap removed(const K& key) const {
        PersistentMap copy = *this;
        copy.remove(key);
        return copy;
    }

    // Two maps that share their storage are equal without looking at the entries.
    bool sharesStorageWith(const PersistentMap& other) const { return root_ == other.root_; }

    friend bool operator==(const PersistentMap& a, const PersistentMap& b) {
        if (a.root_ == b.root_) return true;
        if (a.size_ != b.size_) return false;
        return nodesEqual(a.root_.get(), b.root_.get());
    }
    friend bool operator!=(const PersistentMap& a, const PersistentMap& b) { return !(a == b); }

    // Visits every entry (in hash order, which is stable for a given set of keys).
    template <typename F>
    void forEach(F&& f) const {
        if (root_) visit(*root_, f);
    }

    class const_iterator {
      public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = const Entry&;
        using pointer = const Entry*;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        reference operator*() const { return stack_.back().node->entries[stack_.back().entry]; }
        pointer operator->() const { return &**this; }
        const K& key() const { return (**this).first; }
        const V& value() const { return (**this).second; }
        const_iterator& operator++() {
            ++stack_.back().entry;
            settle();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            if (a.stack_.empty() || b.stack_.empty()) return a.stack_.empty() == b.stack_.empty();
            return a.stack_.back().node == b.stack_.back().node &&
                   a.stack_.back().entry == b.stack_.back().entry;
        }

      private:
        friend class PersistentMap;
        struct Frame {
            const Node* node;
            size_t entry;
            size_t child;
        };
        explicit const_iterator(const Node* root) {
            if (root) {
                stack_.push_back({root, 0, 0});
                settle();
            }
        }
        // Moves to the next position that holds an entry: entries of a node first, then its children.
        void settle() {
            while (!stack_.empty()) {
                Frame& f = stack_.back();
                if (f.entry < f.node->entries.size()) return;
                if (f.child < f.node->nodes.size()) {
                    const Node* child = f.node->nodes[f.child++].get();
                    stack_.push_back({child, 0, 0});
                    continue;
                }
                stack_.pop_back();
            }
        }
        std::vector<Frame> stack_;
    };

    const_iterator begin() const { return const_iterator(root_.get()); }
    const_iterator end() const { return const_iterator(); }

  private:
    static uint32_t hashOf(const K& key) { return Hash()(key); }
    static uint32_t bitFor(uint32_t hash, int shift) { return 1u << ((hash >> shift) & kMask); }
    static size_t index(uint32_t map, uint32_t bit) {
        return static_cast<size_t>(std::popcount(map & (bit - 1)));
    }

    // Makes the child at `i` exclusively ours before it is changed.
    static Node& ownChild(Node& node, size_t i) {
        NodePtr& child = node.nodes[i];
        if (child.use_count() > 1) child = std::make_shared<Node>(*child);
        return *child;
    }

    static NodePtr makePair(Entry a, uint32_t ha, Entry b, uint32_t hb, int shift) {
        auto node = std::make_shared<Node>();
        if (shift > kMaxShift) {
            node->collision = true;
            node->entries.push_back(std::move(a));
            node->entries.push_back(std::move(b));
            return node;
        }
        const uint32_t ba = bitFor(ha, shift), bb = bitFor(hb, shift);
        if (ba == bb) {
            node->nodeMap = ba;
            node->nodes.push_back(makePair(std::move(a), ha, std::move(b), hb, shift + kBits));
        } else {
            node->dataMap = ba | bb;
            if (ba < bb) {
                node->entries.push_back(std::move(a));
                node->entries.push_back(std::move(b));
            } else {
                node->entries.push_back(std::move(b));
                node->entries.push_back(std::move(a));
            }
        }
        return node;
    }

    // Returns true when a new key was added (false when an existing value was replaced).
    static bool insertInto(Node& node, const K& key, uint32_t h, int shift, V&& value) {
        if (node.collision) {
            for (Entry& e : node.entries) {
                if (e.first == key) {
                    e.second = std::move(value);
                    return false;
                }
            }
            node.entries.emplace_back(key, std::move(value));
            return true;
        }
        const uint32_t bit = bitFor(h, shift);
        if (node.dataMap & bit) {
            const size_t i = index(node.dataMap, bit);
            if (node.entries[i].first == key) {
                node.entries[i].second = std::move(value);
                return false;
            }
            Entry existing = std::move(node.entries[i]);
            const uint32_t he = hashOf(existing.first);
            node.entries.erase(node.entries.begin() + static_cast<std::ptrdiff_t>(i));
            node.dataMap &= ~bit;
            NodePtr child = makePair(std::move(existing), he, Entry(key, std::move(value)), h, shift + kBits);
            node.nodeMap |= bit;
            node.nodes.insert(node.nodes.begin() + static_cast<std::ptrdiff_t>(index(node.nodeMap, bit)),
                              std::move(child));
            return true;
        }
        if (node.nodeMap & bit) {
            return insertInto(ownChild(node, index(node.nodeMap, bit)), key, h, shift + kBits,
                              std::move(value));
        }
        node.dataMap |= bit;
        node.entries.insert(node.entries.begin() + static_cast<std::ptrdiff_t>(index(node.dataMap, bit)),
                            Entry(key, std::move(value)));
        return true;
    }

    // The key is known to be present. Keeps the canonical shape: a sub-node left
    // with a single entry and no sub-nodes is folded into its parent as an entry.
    static void removeFrom(Node& node, const K& key, uint32_t h, int shift) {
        if (node.collision) {
            for (size_t i = 0; i < node.entries.size(); ++i) {
                if (node.entries[i].first == key) {
                    node.entries.erase(node.entries.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
            return;
        }
        const uint32_t bit = bitFor(h, shift);
        if (node.dataMap & bit) {
            node.entries.erase(node.entries.begin() + static_cast<std::ptrdiff_t>(index(node.dataMap, bit)));
            node.dataMap &= ~bit;
            return;
        }
        const size_t ci = index(node.nodeMap, bit);
        Node& child = ownChild(node, ci);
        removeFrom(child, key, h, shift + kBits);
        if (child.nodes.empty() && child.entries.size() == 1) {
            Entry last = std::move(child.entries.front());
            node.nodes.erase(node.nodes.begin() + static_cast<std::ptrdiff_t>(ci));
            node.nodeMap &= ~bit;
            node.dataMap |= bit;
            node.entries.insert(node.entries.begin() + static_cast<std::ptrdiff_t>(index(node.dataMap, bit)),
                                std::move(last));
        }
    }

    static bool nodesEqual(const Node* a, const Node* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        if (a->collision || b->collision) {
            if (a->collision != b->collision || a->entries.size() != b->entries.size()) return false;
            for (const Entry& e : a->entries) {
                bool found = false;
                for (const Entry& f : b->entries) {
                    if (e.first == f.first) {
                        found = e.second == f.second;
                        break;
                    }
                }
                if (!found) return false;
            }
            return true;
        }
        if (a->dataMap != b->dataMap || a->nodeMap != b->nodeMap) return false;
        for (size_t i = 0; i < a->entries.size(); ++i) {
            if (!(a->entries[i].first == b->entries[i].first) ||
                !(a->entries[i].second == b->entries[i].second))
                return false;
        }
        for (size_t i = 0; i < a->nodes.size(); ++i) {
            if (!nodesEqual(a->nodes[i].get(), b->nodes[i].get())) return false;
        }
        return true;
    }

    template <typename F>
    static void visit(const Node& node, F& f) {
        for (const Entry& e : node.entries) f(e.first, e.second);
        for (const NodePtr& child : node.nodes) visit(*child, f);
    }

    NodePtr root_;
    qsizetype size_ = 0;
};

}  // namespace kivo
