// velmora-bench: how fast each scene renders in software or hardware OpenGL.
//
// For every scene and size it renders a fixed number of frames twice: in the
// real renderer widget (paint, composition and swap, as on screen) and in the
// bare offscreen path (one draw into a framebuffer), and prints the median
// milliseconds per frame, the frames per second and the renderer's overhead
// as the ratio of the two, and the time from creating the widget to its
// first frame on screen.
//
// With --compare it draws, for every scene and size, the scene's reference
// shader (mode + sceneCount) and the scene itself alternately, so that both
// meet the same load on a shared machine, and prints the median and the
// fastest milliseconds per frame of each and how many times faster the scene
// is than its reference, from the start and an hour in; scene names after
// --compare pick some of the scenes, and --small keeps to 960×540. With
// --stats it counts the instructions of each scene's and reference's
// fragment shader as Mesa's compiler sees them (--build MODE is its helper).
#include "shaderstatistics.h"

#include "render/qtvelmora.h"
#include "render/qvoffscreenscene.h"
#include "render/scenetable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QOpenGLContext>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

int frameCount(const QSize &size)
{
    return size.width() >= 1920 ? 5 : size.width() >= 1280 ? 7 : 11;
}

// Milliseconds from asking for a repaint until the frame is on screen.
double timeOneFrame(QtVelmora &widget)
{
    QEventLoop loop;
    QObject::connect(&widget, &QOpenGLWidget::frameSwapped, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    widget.update();
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

struct RendererTimes
{
    double firstFrame; // from creating the widget to its first frame on screen
    double median;
};

RendererTimes rendererTimes(int mode, const QSize &size)
{
    QElapsedTimer sinceCreation;
    sinceCreation.start();
    QtVelmora widget(nullptr);
    // This run's scene alone: the user's settings stay as they are.
    widget.setMode(mode);
    widget.setGeometry(QRect(QPoint(0, 0), size));
    widget.show();
    timeOneFrame(widget); // the first frame also builds the scene
    const double firstFrame = sinceCreation.nsecsElapsed() / 1e6;
    std::vector<double> samples;
    for (int i = 0; i < frameCount(size); ++i)
        samples.push_back(timeOneFrame(widget));
    return {firstFrame, median(samples)};
}

double bareMedian(QvOffscreenScene &scene, const QSize &size)
{
    scene.draw(size, 1.0f);
    std::vector<double> samples;
    for (int i = 0; i < frameCount(size); ++i)
        samples.push_back(scene.draw(size, 1.0f + 0.05f * float(i)));
    return median(samples);
}

struct Times
{
    double median;
    double fastest;
};

Times times(std::vector<double> samples)
{
    return {median(samples), *std::min_element(samples.begin(), samples.end())};
}

void compare(QTextStream &out, const QList<QSize> &sizes, const QStringList &only)
{
    // From the start, and an hour in: the long-run clock's time must not
    // cost more, and stays short of the fade of the period's last minutes.
    const float starts[] = {1.0f, 1700.0f};
    out << QStringLiteral("| Scene | Size | Scene time | Median ms/frame, reference → scene | Faster | Fastest ms/frame, reference → scene | Faster |\n");
    out << "|---|---|---:|---:|---:|---:|---:|\n";
    for (int mode = 0; mode < sceneCount; ++mode) {
        if (!only.isEmpty() && !only.contains(sceneName(mode), Qt::CaseInsensitive))
            continue;
        QvOffscreenScene scene(mode);
        QvOffscreenScene reference(mode + sceneCount);
        if (!scene.isBuilt() || !reference.isBuilt())
            continue;
        for (const QSize &size : sizes) {
            for (const float start : starts) {
                scene.draw(size, start);
                reference.draw(size, start);
                std::vector<double> sceneSamples;
                std::vector<double> referenceSamples;
                // About twice the frames of the plain run: the medians of two
                // shaders are compared, and the load may change between them.
                for (int i = 0; i < 2 * frameCount(size) - 1; ++i) {
                    const float time = start + 0.05f * float(i);
                    referenceSamples.push_back(reference.draw(size, time));
                    sceneSamples.push_back(scene.draw(size, time));
                }
                const Times before = times(referenceSamples);
                const Times after = times(sceneSamples);
                out << QStringLiteral("| %1 | %2×%3 | %4 | %5 → %6 | %7 | %8 → %9 | %10 |\n")
                           .arg(sceneName(mode)).arg(size.width()).arg(size.height()).arg(start, 0, 'f', 0)
                           .arg(before.median, 0, 'f', 1).arg(after.median, 0, 'f', 1)
                           .arg(before.median / after.median, 0, 'f', 2)
                           .arg(before.fastest, 0, 'f', 1).arg(after.fastest, 0, 'f', 1)
                           .arg(before.fastest / after.fastest, 0, 'f', 2);
                out.flush();
            }
        }
    }
}

// Builds a mode's shaders in a copy of this program that has Mesa print
// them, and counts what its compiler made of the fragment shader.
ShaderStatistics statistics(int mode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MESA_GLSL"), QStringLiteral("dump"));
    environment.insert(QStringLiteral("MESA_SHADER_CACHE_DISABLE"), QStringLiteral("true"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--build"), QString::number(mode)});
    process.waitForFinished(-1);
    return ShaderStatistics::fromDump(QString::fromLocal8Bit(process.readAll()));
}

void printStatistics(QTextStream &out)
{
    out << QStringLiteral("Fragment shader instructions as Mesa's compiler sees them (NIR), written out and per pixel\n"
                          "(each loop body times its trip count, every branch taken), and of those per pixel the\n"
                          "sines, cosines, powers, exponentials and logarithms, reference → scene.\n\n");
    out << "| Scene | Written out | Loops | Per pixel | Transcendental per pixel |\n";
    out << "|---|---:|---:|---:|---:|\n";
    for (int mode = 0; mode < sceneCount; ++mode) {
        const ShaderStatistics before = statistics(mode + sceneCount);
        const ShaderStatistics after = statistics(mode);
        if (!before.found || !after.found) {
            out << "| " << sceneName(mode) << " | no dump from Mesa | | | |\n";
            continue;
        }
        out << QStringLiteral("| %1 | %2 → %3 | %4 → %5 | %6 → %7 | %8 → %9 |\n")
                   .arg(sceneName(mode)).arg(before.instructions).arg(after.instructions)
                   .arg(before.loops).arg(after.loops).arg(before.perPixel).arg(after.perPixel)
                   .arg(before.transcendental).arg(after.transcendental);
        out.flush();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The widget draws every pixel, as the bare path does, unless asked
    // otherwise.
    if (!qEnvironmentVariableIsSet("VELMORA_RENDER_SCALE"))
        qputenv("VELMORA_RENDER_SCALE", "1");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const bool comparing = application.arguments().contains(QStringLiteral("--compare"));
    const int building = application.arguments().indexOf(QStringLiteral("--build"));
    if (building > 0) {
        QvOffscreenScene scene(application.arguments().value(building + 1).toInt());
        return scene.isBuilt() ? 0 : 1;
    }
    if (application.arguments().contains(QStringLiteral("--stats"))) {
        printStatistics(out);
        return 0;
    }

    QOffscreenSurface probeSurface;
    probeSurface.create();
    QOpenGLContext probe;
    probe.create();
    probe.makeCurrent(&probeSurface);
    out << "OpenGL: " << reinterpret_cast<const char *>(glGetString(GL_RENDERER)) << "\n\n";
    probe.doneCurrent();

    const QList<QSize> sizes{QSize(640, 360), QSize(1280, 720), QSize(1920, 1080)};
    if (comparing) {
        // Scene names after the option pick some of the scenes.
        QStringList only = application.arguments().mid(application.arguments().indexOf(QStringLiteral("--compare")) + 1);
        QList<QSize> compared{QSize(960, 540), QSize(1920, 1080)};
        // --small keeps to the smaller size, for a quick look.
        if (only.removeAll(QStringLiteral("--small")) > 0)
            compared.removeLast();
        compare(out, compared, only);
        return 0;
    }

    out << "| Scene | Size | Renderer ms/frame | Renderer fps | Bare ms/frame | Bare fps | Full / bare | First frame ms |\n";
    out << "|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (int mode = 0; mode < sceneCount; ++mode) {
        QvOffscreenScene scene(mode);
        if (!scene.isBuilt())
            continue;
        for (const QSize &size : sizes) {
            const double bare = bareMedian(scene, size);
            const RendererTimes renderer = rendererTimes(mode, size);
            const double full = renderer.median;
            out << QStringLiteral("| %1 | %2×%3 | %4 | %5 | %6 | %7 | %8 | %9 |\n")
                       .arg(sceneName(mode)).arg(size.width()).arg(size.height())
                       .arg(full, 0, 'f', 1).arg(1000.0 / full, 0, 'f', 1)
                       .arg(bare, 0, 'f', 1).arg(1000.0 / bare, 0, 'f', 1)
                       .arg(full / bare, 0, 'f', 2).arg(renderer.firstFrame, 0, 'f', 0);
            out.flush();
        }
    }
    return 0;
}
