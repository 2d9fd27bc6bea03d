#ifndef DIALOGDRIVER_H
#define DIALOGDRIVER_H

#include <QMetaType>

class QDialog;
class QLabel;
class QString;
class QWidget;

// The ways a user closes a dialog that has one OK button.
enum class Closing { OkButton, Escape, Enter };
Q_DECLARE_METATYPE(Closing)

void closeDialog(QDialog *dialog, Closing way);

// The first label under `widget` whose text contains `text`, or null.
QLabel *labelShowing(const QWidget &widget, const QString &text);

#endif // DIALOGDRIVER_H
