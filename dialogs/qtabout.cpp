#include "dialogs/qtabout.h"

#include "dialogs/dialogparts.h"
#include "dialogs/links.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>

namespace {

QLabel *newCentredLink(const QString &target, const QString &text, QWidget *parent)
{
    QLabel *label = newLinkLabel(Links::anchor(target, text), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *newCentredText(const QString &text, QWidget *parent)
{
    QLabel *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void setItalic(QWidget *widget)
{
    QFont font = widget->font();
    font.setItalic(true);
    widget->setFont(font);
}

// Chinese, Japanese and Korean fonts have no true italic, and a slanted
// character is no emphasis to their readers.
bool writtenWithoutItalics(const QLocale &locale)
{
    switch (locale.script()) {
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::JapaneseScript:
    case QLocale::KoreanScript:
        return true;
    default:
        return false;
    }
}

} // namespace

QtAbout::QtAbout(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    //: Windows' own title for such a window, which may name the program
    //: (Velmora7), as in "About Velmora7".
    setWindowTitle(tr("About"));

    QGroupBox *group = newApplicationGroup(this);
    QLabel *credit = newCentredLink(Links::projectHome(), tr("The Velmora7 authors"), group);
    setBold(credit);
    QLabel *publication = newCentredLink(Links::scenesDocument(), tr("How the Velmora7 scenes are made"), group);
    const QStringList subjects = Links::sceneSubjects();
    // One sentence, so every language orders, inflects and quotes the names
    // its own way; the links are part of the text translated.
    //: One line. Keep the three <a href="%1">...</a> links, each around the
    //: words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in
    //: the Scene context, quoted the language's way).
    const QString shaders = tr("Based on <a href=\"%1\">Aurora shader</a>, <a href=\"%2\">Dawn shader</a> and "
                               "<a href=\"%3\">Sunset shader</a>")
                                .arg(subjects[0].toHtmlEscaped(), subjects[1].toHtmlEscaped(),
                                     subjects[2].toHtmlEscaped());
    QLabel *scenes = newLinkLabel(shaders, group);
    scenes->setAlignment(Qt::AlignCenter);

    QFrame *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    //: Henry David Thoreau, Walden, "Conclusion": a published translation
    //: where there is one, in the language's own quotation marks.
    QLabel *quotation = newCentredText(tr("\"Only that day dawns to which we are awake.\""), group);
    if (!writtenWithoutItalics(QLocale()))
        setItalic(quotation);
    //: The author of the quotation as the language's readers know him, and
    //: the translator when the quotation is a published translation.
    QLabel *attribution = newCentredText(tr("(Henry David Thoreau)"), group);

    QGridLayout *groupLayout = new QGridLayout(group);
    groupLayout->addWidget(credit, 0, 0);
    groupLayout->addWidget(publication, 1, 0);
    groupLayout->addWidget(scenes, 2, 0);
    groupLayout->addWidget(line, 3, 0);
    groupLayout->addWidget(quotation, 4, 0);
    groupLayout->addWidget(attribution, 5, 0);

    QGridLayout *layout = new QGridLayout(this);
    layout->addWidget(group);
    layout->addWidget(newOkButtonBox(this));

    // The dialog keeps the size its contents ask for.
    adjustSize();
    setFixedSize(size());
}
