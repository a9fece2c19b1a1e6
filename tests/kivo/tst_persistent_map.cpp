// The control map is shared between every state the store ever published, so a
// change to one copy must never show through another, and equal contents must
// compare equal however they were built.
#include "kivo/models/persistent_map.h"
#include "support/test_main.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>

using namespace kivo;

namespace {

// Hashes that force the rare shapes: every key in one of three buckets (deep
// chains ending in collision nodes), and hashes that differ only in high bits.
struct ThreeBuckets {
    uint32_t operator()(int key) const { return static_cast<uint32_t>(key % 3); }
};
struct HighBitsOnly {
    uint32_t operator()(int key) const { return static_cast<uint32_t>(key) << 24; }
};
struct Spread {
    uint32_t operator()(int key) const { return static_cast<uint32_t>(key) * 2654435761u; }
};

template <typename Map>
void checkSame(const Map& map, const std::map<int, int>& reference) {
    QCOMPARE(map.size(), qsizetype(reference.size()));
    for (const auto& [k, v] : reference) {
        const int* found = map.find(k);
        QVERIFY2(found, qPrintable(QString("key %1 missing").arg(k)));
        QCOMPARE(*found, v);
    }
    std::map<int, int> visited;
    for (const auto& entry : map) visited.insert(entry);
    QVERIFY(visited == reference);
    qsizetype count = 0;
    map.forEach([&](int, int) { ++count; });
    QCOMPARE(count, qsizetype(reference.size()));
}

template <typename Map>
void randomOperations(quint32 seed, int keyRange) {
    QRandomGenerator rng(seed);
    Map map;
    std::map<int, int> reference;
    std::vector<std::pair<Map, std::map<int, int>>> snapshots;
    for (int step = 0; step < 3000; ++step) {
        const int key = rng.bounded(keyRange);
        if (rng.bounded(3) == 0) {
            QCOMPARE(map.remove(key), reference.erase(key) == 1);
        } else {
            const int value = rng.bounded(1000);
            map.insert(key, value);
            reference[key] = value;
        }
        QVERIFY(!map.contains(keyRange + 1));
        if (step % 250 == 0) snapshots.push_back({map, reference});
    }
    checkSame(map, reference);
    // Later changes never reach an earlier copy.
    for (const auto& [snapshot, expected] : snapshots) checkSame(snapshot, expected);
}

}  // namespace

class TestPersistentMap : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void randomAgainstReference() {
        randomOperations<PersistentMap<int, int, Spread>>(1, 5000);
        randomOperations<PersistentMap<int, int, ThreeBuckets>>(2, 60);
        randomOperations<PersistentMap<int, int, HighBitsOnly>>(3, 300);
        randomOperations<PersistentMap<int, int>>(4, 100000);
    }

    void copiesAreIndependent() {
        PersistentMap<QString, QString> a;
        for (int i = 0; i < 1000; ++i) a.insert(QString::number(i), QStringLiteral("a"));
        PersistentMap<QString, QString> b = a;
        QVERIFY(a.sharesStorageWith(b));
        b.insert(QStringLiteral("7"), QStringLiteral("b"));
        b.remove(QStringLiteral("8"));
        QCOMPARE(a.value(QStringLiteral("7")), QStringLiteral("a"));
        QVERIFY(a.contains(QStringLiteral("8")));
        QCOMPARE(a.size(), 1000);
        QCOMPARE(b.size(), 999);
        QVERIFY(a != b);
        const auto c = a.inserted(QStringLiteral("x"), QStringLiteral("y"));
        QVERIFY(!a.contains(QStringLiteral("x")));
        QVERIFY(c.contains(QStringLiteral("x")));
    }

    void equalityDoesNotDependOnHistory() {
        // Same keys reached by different insertion orders and by insert-then-remove
        // give equal maps; a single differing value makes them unequal.
        PersistentMap<int, int, ThreeBuckets> forward, backward, detour;
        for (int i = 0; i < 200; ++i) forward.insert(i, i * 2);
        for (int i = 199; i >= 0; --i) backward.insert(i, i * 2);
        for (int i = 0; i < 400; ++i) detour.insert(i, i * 2);
        for (int i = 399; i >= 200; --i) detour.remove(i);
        QVERIFY(forward == backward);
        QVERIFY(forward == detour);
        detour.insert(5, 0);
        QVERIFY(forward != detour);

        PersistentMap<int, int, Spread> x, y;
        for (int i = 0; i < 5000; ++i) x.insert(i, i);
        for (int i = 4999; i >= 0; --i) y.insert(i, i);
        QVERIFY(x == y);
        y.insert(4321, -1);
        QVERIFY(x != y);
    }

    void removingEverythingLeavesAnEmptyMap() {
        PersistentMap<int, int, HighBitsOnly> map;
        for (int i = 0; i < 64; ++i) map.insert(i, i);
        for (int i = 0; i < 64; ++i) QVERIFY(map.remove(i));
        QVERIFY(map.isEmpty());
        QVERIFY(!map.remove(3));
        QVERIFY(map == (PersistentMap<int, int, HighBitsOnly>()));
        QVERIFY(map.begin() == map.end());
    }
};

KIVO_TEST_GUILESS_MAIN(TestPersistentMap)
#include "tst_persistent_map.moc"
