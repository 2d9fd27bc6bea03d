#ifndef LINKS_H
#define LINKS_H

#include <QString>
#include <QStringList>

// Every address the dialogs link to, kept together so they are checked and
// changed in one place.
namespace Links {

// A freely licensed recording of a classical piece.
constexpr char tune[] = "https://commons.wikimedia.org/wiki/File:Beethoven_Moonlight_1st_movement.ogg";

// What each scene renders.
constexpr char auroraScene[] = "https://en.wikipedia.org/wiki/Aurora";
constexpr char dawnScene[] = "https://en.wikipedia.org/wiki/Dawn";
constexpr char sunsetScene[] = "https://en.wikipedia.org/wiki/Sunset";
// The pages of what the scenes render, by scene mode.
QStringList sceneSubjects();

// The project has no web host of its own: its pages are the documentation
// installed in docs/ beside the program.
QString projectHome();
QString scenesDocument();

// An HTML anchor to `target` showing `text`.
QString anchor(const QString &target, const QString &text);

} // namespace Links

#endif // LINKS_H
