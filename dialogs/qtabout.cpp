#include "dialogs/qtabout.h"

#include "dialogs/dialogparts.h"
#include "dialogs/links.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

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

} // namespace

QtAbout::QtAbout(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setWindowTitle(tr("About"));

    QGroupBox *group = newApplicationGroup(this);
    QLabel *credit = newCentredLink(Links::projectHome(), tr("The Velmora7 authors"), group);
    setBold(credit);
    QLabel *publication = newCentredLink(Links::scenesDocument(), tr("How the Velmora7 scenes are made"), group);
    //: First of three links on one line, read as one sentence: "Based on
    //: Aurora shader", ", Dawn shader", "and Sunset shader". The scene names
    //: are those of the Scene context.
    QLabel *aurora = newCentredLink(QString::fromLatin1(Links::auroraScene), tr("Based on Aurora shader"), group);
    //: Second of the three links, after "Based on Aurora shader".
    QLabel *dawn = newCentredLink(QString::fromLatin1(Links::dawnScene), tr(", Dawn shader"), group);
    //: Last of the three links, after ", Dawn shader".
    QLabel *sunset = newCentredLink(QString::fromLatin1(Links::sunsetScene), tr("and Sunset shader"), group);

    QFrame *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    //: Henry David Thoreau, Walden, "Conclusion": a published translation
    //: where there is one, in the language's own quotation marks.
    QLabel *quotation = newCentredText(tr("\"Only that day dawns to which we are awake.\""), group);
    setItalic(quotation);
    //: The author of the quotation: keep the name as it is.
    QLabel *attribution = newCentredText(tr("(Henry David Thoreau)"), group);

    QGridLayout *groupLayout = new QGridLayout(group);
    groupLayout->addWidget(credit, 0, 0, 1, 3);
    groupLayout->addWidget(publication, 1, 0, 1, 3);
    groupLayout->addWidget(aurora, 2, 0);
    groupLayout->addWidget(dawn, 2, 1);
    groupLayout->addWidget(sunset, 2, 2);
    groupLayout->addWidget(line, 3, 0, 1, 3);
    groupLayout->addWidget(quotation, 4, 0, 1, 3);
    groupLayout->addWidget(attribution, 5, 0, 1, 3);

    QGridLayout *layout = new QGridLayout(this);
    layout->addWidget(group);
    layout->addWidget(newOkButtonBox(this));

    // The dialog keeps the size its contents ask for.
    adjustSize();
    setFixedSize(size());
}
