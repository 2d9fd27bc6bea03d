#ifndef DIALOGPARTS_H
#define DIALOGPARTS_H

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QString;
class QWidget;

// Pieces the settings and About dialogs share.

// A group box titled with the application's name.
QGroupBox *newApplicationGroup(QDialog *dialog);

// A label showing `html` whose links open in the desktop's own handler.
QLabel *newLinkLabel(const QString &html, QWidget *parent);

// The dialog's one OK button, which closes it.
QDialogButtonBox *newOkButtonBox(QDialog *dialog);

#endif // DIALOGPARTS_H
