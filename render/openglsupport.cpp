/*
 * Finds out whether an OpenGL context can be made and whether it meets the scenes' needs. On the
 * first call drawsScenes runs answer, which takes probe's text: empty means success, anything else
 * goes to reportFailure. The context and its surface live only inside probe.
 */
#include "render/openglsupport.h"

#include "settings/failurelog.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>

namespace {

// The leading "major.minor" of a version string, as 100 * major + minor;
// 0 when there is none.
int versionNumber(const QByteArray &text)
{
    // The pattern is not anchored, so the first such pair counts wherever it stands: "OpenGL ES
    // 3.2" gives 302 and "4.6.0" gives 406. A shading language "1.30" gives 130.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(\\d+)\\.(\\d+)")).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() * 100 + match.captured(2).toInt() : 0;
}

QByteArray text(QOpenGLFunctions *functions, GLenum name)
{
    const GLubyte *value = functions->glGetString(name);
    // A null answer becomes an empty array, which versionNumber turns into 0 and the report into
    // "unknown".
    return value ? QByteArray(reinterpret_cast<const char *>(value)) : QByteArray();
}

QString probe()
{
    // Declared before the context, so it is destroyed after it.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return QStringLiteral("No OpenGL context could be created. The scenes need OpenGL 3 (shaders of GLSL 1.30 "
                              "and framebuffer objects); a graphics driver with OpenGL 3 support from the graphics "
                              "card's maker lets the screensaver show them.");
    // glGetString is OpenGL 1.0; the shading language's name is an error,
    // not a crash, before OpenGL 2.0.
    QOpenGLFunctions *functions = context.functions();
    const QByteArray version = text(functions, GL_VERSION);
    const QByteArray renderer = text(functions, GL_RENDERER);
    const int glVersion = versionNumber(version);
    const int glslVersion = glVersion >= 200 ? versionNumber(text(functions, GL_SHADING_LANGUAGE_VERSION)) : 0;
    const bool framebuffers = glVersion >= 300 || context.hasExtension("GL_ARB_framebuffer_object")
        || context.hasExtension("GL_EXT_framebuffer_object");
    // The minor part is padded to two digits, so 130 is shown as 1.30 and 105 would be 1.05.
    const QString found = QStringLiteral("OpenGL %1 (renderer: %2), shading language %3, framebuffer objects %4")
                              .arg(QString::fromLatin1(version.isEmpty() ? QByteArray("unknown") : version),
                                   QString::fromLatin1(renderer.isEmpty() ? QByteArray("unknown") : renderer),
                                   glslVersion ? QStringLiteral("%1.%2").arg(glslVersion / 100).arg(glslVersion % 100, 2, 10, QLatin1Char('0'))
                                               : QStringLiteral("none"),
                                   framebuffers ? QStringLiteral("present") : QStringLiteral("missing"));
    context.doneCurrent();
    // The version alone does not decide: OpenGL 2.1 (201) passes too if it offers shading language
    // 1.30 and one of the framebuffer extensions.
    if (glVersion >= 200 && glslVersion >= 130 && framebuffers)
        return QString();
    return QStringLiteral("This computer's OpenGL is too old for the scenes, so the screensaver shows a white screen.\n"
                          "Found: %1.\n"
                          "Needed: OpenGL 2.0 or later with shading language 1.30 and framebuffer objects (OpenGL 3).\n"
                          "Remedy: install the graphics card maker's driver with OpenGL 3 support; virtual machines "
                          "and remote sessions need their 3D acceleration switched on.\n")
        .arg(found);
}

// The check, and where it fails the reason for the user.
bool answer()
{
    const QString shortfall = probe();
    if (shortfall.isEmpty())
        return true;
    reportFailure(shortfall, FailureKept::InTheLog);
    return false;
}

} // namespace

namespace OpenGLSupport {

bool drawsScenes()
{
    // The static is set on the first call, and other threads calling meanwhile wait for it. Later
    // calls neither probe nor report again, so a change of driver shows only in a new process.
    static const bool drawn = answer();
    return drawn;
}

} // namespace OpenGLSupport
