/*
 * Drives dialogs with synthetic mouse and key events and finds labels by the text they show.
 */
#include "support/x/dialogdriver.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

void closeDialog(QDialog *dialog, Closing way)
{
    switch (way) {
    case Closing::OkButton:
        // Needs a dialog with a QDialogButtonBox that has a standard Ok button; neither lookup is
        // checked for null.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        break;
    case Closing::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Closing::Enter:
        QTest::keyClick(dialog, Qt::Key_Return);
        break;
    }
}

QLabel *labelShowing(const QWidget &widget, const QString &text)
{
    for (QLabel *label : widget.findChildren<QLabel *>())
        if (label->text().contains(text))
            return label;
    return nullptr;
}
