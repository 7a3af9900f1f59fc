#include <QTest>
class TeachingTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TeachingTest)
#include "teaching_test.moc"
