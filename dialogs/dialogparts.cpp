/*
 * Builds ready-wired widgets for dialogs; each gets the caller's widget as its Qt parent, which
 * deletes it.
 */
#include "dialogs/dialogparts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

QGroupBox *newApplicationGroup(QDialog *dialog)
{
    const QString space(QLatin1Char(' '));
    return new QGroupBox(space + QCoreApplication::applicationName() + space, dialog);
}

QLabel *newLinkLabel(const QString &html, QWidget *parent)
{
    QLabel *label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    // Links answer to mouse and keyboard, and the text can be selected.
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true);
    return label;
}

QDialogButtonBox *newOkButtonBox(QDialog *dialog)
{
    QDialogButtonBox *buttons = new QDialogButtonBox(Qt::Horizontal, dialog);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    // Closing a QDialog this way rejects it, so exec() returns Rejected even after OK.
    QObject::connect(ok, &QAbstractButton::clicked, dialog, &QWidget::close);
    return buttons;
}
