/*
 * Makes either scene windows or white ones, by a single OpenGL check in the constructor whose
 * result each later call reuses. The caller owns the window it gets.
 */
#include "app/scenewindows.h"

#include "render/openglsupport.h"
#include "saver/qthosted.h"
#include "saver/qtmain.h"
#include "saver/qtpreview.h"
#include "saver/qtwhitemain.h"
#include "saver/qtwhitepreview.h"

namespace {

// For this run alone: nothing in these windows stores the scene.
QtVelmora *showing(QtVelmora *window, int scene)
{
    // 0 is a scene too; only a negative number leaves the window's own choice.
    if (scene >= 0)
        window->setMode(scene);
    return window;
}

} // namespace

SceneWindows::SceneWindows(int scene)
    : drawn(OpenGLSupport::drawsScenes())
    , scene(scene)
{
}

QWidget *SceneWindows::newScreenWindow() const
{
    if (!drawn)
        return new QtWhiteMain;
    return showing(new QtMain(nullptr), scene);
}

QWidget *SceneWindows::newHostWindow(hostwindow::Handle host, HostTie::Size size) const
{
    if (!drawn)
        return new QtWhitePreview(host, size);
    // The scene windows have a class for each size rule, while the white one takes the rule as an
    // argument.
    if (size == HostTie::Size::Followed)
        return showing(new QtHosted(host, nullptr), scene);
    return showing(new QtPreview(host, nullptr), scene);
}
