// The held-key rule alone, over sequences of key events as a platform delivers them: which
// is an auto-repeat, and which belongs to a key held from before the view changed. No
// window, no display.

#include "screens/frame/held_keys.h"

#include <QList>
#include <QTest>

using screens::HeldKeys;
using screens::KeyStroke;

namespace {

constexpr int KeyA = 0x41;
constexpr int KeyAlpha = 0x7c1; // what the same key gives under a Greek layout
constexpr int KeyB = 0x42;
constexpr std::uint32_t ScanA = 38;
constexpr std::uint32_t ScanB = 56;

// One step of a sequence: a key event and what the rule makes of it, or a change of view, or
// the last fresh press of a key dropped as the rest of a gesture.
struct Step {
    enum Kind { Key, ViewChanges, Dropped } kind = Key;
    KeyStroke stroke;
    bool repeat = false; ///< the event is an auto-repeat
    bool lapsed = false; ///< after it, the key's events belong to what came before
};

std::uintptr_t nextIdentity = 1;

Step press(int key, std::uint32_t scan, std::uint64_t time, bool repeat, bool lapsed,
           bool marked = false) {
    return {Step::Key,
            {KeyStroke::Type::Press, key, scan, time, marked, nextIdentity++},
            repeat,
            lapsed};
}

Step release(int key, std::uint32_t scan, std::uint64_t time, bool lapsed) {
    return {Step::Key,
            {KeyStroke::Type::Release, key, scan, time, false, nextIdentity++},
            false,
            lapsed};
}

// The last step's event seen again at the next receiver: the same verdict.
Step again(const Step& step) {
    return step;
}

const Step View{Step::ViewChanges};

// KeyA pressed and let go, the release at `time` with `scan`, then `next`: all on one view.
QList<Step> releasedThenPressed(std::uint32_t scan, std::uint64_t time, const Step& next) {
    return {press(KeyA, scan, time == 0 ? 0 : 100, false, false), release(KeyA, scan, time, false),
            next};
}

Step drop(int key, std::uint32_t scan) {
    return {Step::Dropped, {KeyStroke::Type::Press, key, scan}};
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class HeldKeyRuleTest : public QObject {
    Q_OBJECT
  private slots:
    void sequences_data();
    void sequences();
};

void HeldKeyRuleTest::sequences_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("a fresh press and its release belong to the view")
        << QList<Step>{press(KeyA, ScanA, 100, false, false), release(KeyA, ScanA, 200, false)};
    QTest::newRow("the X server's unmarked pair at one time is a repeat")
        << releasedThenPressed(ScanA, 760, press(KeyA, ScanA, 760, true, false));
    QTest::newRow("a press a millisecond after the release is fresh")
        << releasedThenPressed(ScanA, 760, press(KeyA, ScanA, 761, false, false));
    QTest::newRow("a press marked as a repeat is one") << QList<Step>{
        press(KeyA, ScanA, 100, false, false), press(KeyA, ScanA, 760, true, false, true)};
    QTest::newRow("keys made up by a program carry no scan code: never a pair")
        << releasedThenPressed(0, 760, press(KeyA, 0, 760, false, false));
    QTest::newRow("keys handed back without a time: never a pair")
        << releasedThenPressed(ScanA, 0, press(KeyA, ScanA, 0, false, false));
    QTest::newRow("another key pressed as one is let go is fresh")
        << releasedThenPressed(ScanA, 760, press(KeyB, ScanB, 760, false, false));
    QTest::newRow("a key never pressed has lapsed") << QList<Step>{release(KeyA, ScanA, 100, true)};
    QTest::newRow("a key held across a view change lapses until pressed afresh") << QList<Step>{
        press(KeyA, ScanA, 100, false, false), View,
        release(KeyA, ScanA, 760, true),       press(KeyA, ScanA, 760, true, true),
        release(KeyA, ScanA, 800, true),       press(KeyA, ScanA, 900, false, false)};
    QTest::newRow("a marked repeat after a view change lapses") << QList<Step>{
        press(KeyA, ScanA, 100, false, false), View, press(KeyA, ScanA, 760, true, true, true)};
    QTest::newRow("another key is not held by a view change") << QList<Step>{
        press(KeyA, ScanA, 100, false, false), View, press(KeyB, ScanB, 200, false, false)};
    const Step pair = press(KeyA, ScanA, 760, true, false);
    QTest::newRow("the same event seen again keeps its verdict")
        << releasedThenPressed(ScanA, 760, pair) + QList<Step>{again(pair), again(pair)};
    QTest::newRow("a dropped press takes its repeats and release with it") << QList<Step>{
        press(KeyA, ScanA, 100, false, false), drop(KeyA, ScanA), release(KeyA, ScanA, 760, true),
        press(KeyA, ScanA, 760, true, true), press(KeyA, ScanA, 900, false, false)};
    QTest::newRow("the scan code tells the key when a layout changes what it means")
        << QList<Step>{press(KeyA, ScanA, 100, false, false), release(KeyAlpha, ScanA, 200, false),
                       View, release(KeyAlpha, ScanA, 300, true)};
    QTest::newRow("without scan codes the key's code tells it")
        << QList<Step>{press(KeyA, 0, 100, false, false), release(KeyA, 0, 200, false),
                       release(KeyB, 0, 300, true)};
}

void HeldKeyRuleTest::sequences() {
    QFETCH(QList<Step>, steps);
    HeldKeys keys;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const QByteArray where = "step " + QByteArray::number(i + 1);
        switch (step.kind) {
        case Step::ViewChanges:
            keys.newView();
            break;
        case Step::Dropped:
            keys.drop(step.stroke.key, step.stroke.scanCode);
            break;
        case Step::Key:
            QVERIFY2(keys.note(step.stroke) == step.repeat, where + ": repeat");
            QVERIFY2(keys.lapsed(step.stroke.key, step.stroke.scanCode) == step.lapsed,
                     where + ": lapsed");
            break;
        }
    }
}

QTEST_APPLESS_MAIN(HeldKeyRuleTest)
#include "held_key_rule_test.moc"
