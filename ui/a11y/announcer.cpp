// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace cambrel {
namespace {

// A sentence ends with its own mark or gets a full stop, so that a speech
// engine pauses between the pieces.
QString asSentence(const QString& piece)
{
    QString s = piece.simplified();
    if (!s.isEmpty() && !QStringLiteral(".?!:").contains(s.back())) s.append(QLatin1Char('.'));
    return s;
}

class AnnouncerInterface : public QAccessibleObject {
public:
    explicit AnnouncerInterface(Announcer* announcer) : QAccessibleObject(announcer), announcer_(announcer) {}

    QWindow* window() const override
    {
        return announcer_ ? announcer_->speakingWindow().windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return announcer_ ? QAccessible::queryAccessibleInterface(&announcer_->speakingWindow()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && announcer_ ? announcer_->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !announcer_ || announcer_->text().isEmpty();
        return s;
    }

private:
    QPointer<Announcer> announcer_;
};

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::announce(const QStringList& pieces)
{
    QStringList sentences;
    for (const QString& piece : pieces) {
        const QString s = asSentence(piece);
        if (!s.isEmpty()) sentences.append(s);
    }
    if (sentences.isEmpty()) return;
    // Hidden first, so that each announcement is a new "showing".
    if (!text_.isEmpty()) {
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    text_ = sentences.join(QLatin1Char(' '));
    // Another of the program's windows in front, not a dialog or a message
    // box on its way out.
    QWidget* active = QApplication::activeWindow();
    const bool behind = active && active != &window_ && active->windowType() == Qt::Window;
    speaking_ = behind ? active : &window_;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* announcerInterface(QObject* object)
{
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer ? new AnnouncerInterface(announcer) : nullptr;
}

}  // namespace cambrel
