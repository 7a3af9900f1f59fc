#include "screens/kit/text_range_reply.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace screens {
namespace {

/// A range as the bridge holds it (its private QSpiTextRange: the same members in the same
/// order), sent as AT-SPI's (iisv).
struct TextRangeOnBus {
    int startOffset = 0;
    int endOffset = 0;
    QString contents;
    QVariant value;
};

QDBusArgument& operator<<(QDBusArgument& argument, const TextRangeOnBus& range) {
    argument.beginStructure();
    // A variant must hold something to go out; an empty one goes as an empty text.
    argument << range.startOffset << range.endOffset << range.contents
             << QDBusVariant(range.value.isValid() ? range.value : QVariant(QString()));
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TextRangeOnBus& range) {
    QDBusVariant value;
    argument.beginStructure();
    argument >> range.startOffset >> range.endOffset >> range.contents >> value;
    argument.endStructure();
    range.value = value.variant();
    return argument;
}

void sendRanges(QDBusArgument& argument, const void* ranges) {
    argument << *static_cast<const QList<TextRangeOnBus>*>(ranges);
}

void takeRanges(const QDBusArgument& argument, void* ranges) {
    argument >> *static_cast<QList<TextRangeOnBus>*>(ranges);
}

} // namespace

void sendTextRangeAnswers() {
    static const bool sendable = [] {
        constexpr char bridgeName[] = "QList<QSpiTextRange>";
        qDBusRegisterMetaType<TextRangeOnBus>();
        const QMetaType bridgeRanges = QMetaType::fromName(bridgeName);
        if (bridgeRanges.isValid()) {
            if (!QDBusMetaType::typeToSignature(bridgeRanges))
                QDBusMetaType::registerMarshallOperators(bridgeRanges, &sendRanges, &takeRanges);
            return true;
        }
        // The bridge makes its list's type known to Qt as it first answers; by then the
        // name is taken, and its list becomes this one, which D-Bus knows.
        qDBusRegisterMetaType<QList<TextRangeOnBus>>();
        QMetaType::registerNormalizedTypedef(bridgeName,
                                             QMetaType::fromType<QList<TextRangeOnBus>>());
        return true;
    }();
    Q_UNUSED(sendable);
}

} // namespace screens
