// Number labels with a value for screen readers, and the notice that announces what appeared.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLocale>

namespace platform {

namespace {

const char *const kMinimumProperty = "rukNumberMinimum";
const char *const kMaximumProperty = "rukNumberMaximum";

QHash<const QLabel *, std::function<QString()>> &furtherDescriptions()
{
    static QHash<const QLabel *, std::function<QString()>> descriptions;
    return descriptions;
}

QVariant numberIn(const QLabel *label)
{
    // Read the way the counts themselves are read: the whole caption, locale-aware.
    bool isNumber = false;
    const double number = QLocale().toDouble(label->text(), &isNumber);
    return isNumber ? QVariant(number) : QVariant();
}

// Says what it counts and how many, "Počet X: 42", where Qt would give a bare
// "42": a screen reader speaks a label by its name alone. The number is also
// its read-only value, for tools that want it as a number.
class NumberLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NumberLabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Value)
            return label()->text();
        if (text == QAccessible::Name)
            return QAccessibleWidget::text(text) + QStringLiteral(": ") + label()->text();
        if (text == QAccessible::Description) {
            const auto further = furtherDescriptions().constFind(label());
            if (further != furtherDescriptions().constEnd())
                return QAccessibleWidget::text(text) + QLatin1Char(' ') + (*further)();
        }
        return QAccessibleWidget::text(text);
    }

    QVariant currentValue() const override { return numberIn(label()); }
    void setCurrentValue(const QVariant &) override {} // only the game writes its counts
    QVariant maximumValue() const override { return label()->property(kMaximumProperty); }
    QVariant minimumValue() const override { return label()->property(kMinimumProperty); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object); label && label->property(kMaximumProperty).isValid())
        return new NumberLabelAccessible(label);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

// Qt may already have made and kept a plain interface for the widget, for an
// event sent while it was built; that one would hide the new kind.
void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

template <class Ours>
void useOurInterface(QWidget *widget)
{
    installFactoryOnce();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (face && !dynamic_cast<Ours *>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

void readAsNumber(QLabel *label, int minimum, int maximum)
{
    label->setProperty(kMinimumProperty, minimum);
    label->setProperty(kMaximumProperty, maximum);
    useOurInterface<NumberLabelAccessible>(label);
}

void describeFurther(QLabel *label, const std::function<QString()> &more)
{
    if (!furtherDescriptions().contains(label))
        QObject::connect(label, &QObject::destroyed, [label] { furtherDescriptions().remove(label); });
    furtherDescriptions().insert(label, more);
}

void captionChanged(QLabel *label)
{
    // The counts change every few milliseconds while a game is played; with no
    // reader listening nothing is built at all.
    if (!QAccessible::isActive() || !label->property(kMaximumProperty).isValid())
        return;
    QAccessibleValueChangeEvent value(label, numberIn(label));
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent name(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    // One pixel in the corner that takes no click and draws nothing.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    useOurInterface<AnnouncerAccessible>(this);
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    // Readers speak a notification when it starts showing, so it must first go.
    hide();
    show();
}

} // namespace platform
