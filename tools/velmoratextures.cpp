// velmora-textures: writes the scenes' two textures, noise.png and lichen.png,
// into a folder. Both come from fixed seeds and plain IEEE arithmetic (no
// library maths), so every run on every machine computes the same pixels.
#include <QDir>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Size = 512;

// SplitMix64's finaliser: a cheap, well-mixed 64-bit hash.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

quint64 hash(quint64 seed, int x, int y)
{
    return mix(seed ^ mix((quint64(quint32(x)) << 32) | quint32(y)));
}

// A uniform value in [0, 1).
double unit(quint64 bits)
{
    return double(bits >> 11) * (1.0 / 9007199254740992.0);
}

int wrap(int i, int period)
{
    return ((i % period) + period) % period;
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double mixed(double a, double b, double t)
{
    return a + (b - a) * t;
}

double fade(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Gradient noise in about [-0.7, 0.7] on a lattice of cells × cells that
// spans the image and wraps at its edges, so the texture tiles.
double gradientNoise(double x, double y, int cells, quint64 seed)
{
    static constexpr double Diagonal = 0.70710678118654752;
    static constexpr double Gradients[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
        {Diagonal, Diagonal}, {-Diagonal, Diagonal}, {Diagonal, -Diagonal}, {-Diagonal, -Diagonal}};
    const double u = x * cells / Size;
    const double v = y * cells / Size;
    const int iu = int(std::floor(u));
    const int iv = int(std::floor(v));
    const double fu = u - iu;
    const double fv = v - iv;
    auto corner = [&](int du, int dv) {
        const double *g = Gradients[hash(seed, wrap(iu + du, cells), wrap(iv + dv, cells)) & 7];
        return g[0] * (fu - du) + g[1] * (fv - dv);
    };
    const double su = fade(fu);
    return mixed(mixed(corner(0, 0), corner(1, 0), su), mixed(corner(0, 1), corner(1, 1), su), fade(fv));
}

// Fractal sum of octaves, each with twice the cells and a little over half
// the weight of the one before.
double fbm(double x, double y, int cells, int octaves, quint64 seed)
{
    double sum = 0.0;
    double weight = 1.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * gradientNoise(x, y, cells << octave, seed + octave);
        weight *= 0.55;
    }
    return sum;
}

// One jittered point per cell of a wrapping cells × cells grid. Calls
// visit(distance, id) for the points of the cell around (x, y) and of its
// eight neighbours, with the distance in pixels and the point's hash.
template<typename Visit>
void visitPoints(double x, double y, int cells, quint64 seed, Visit visit)
{
    const double cell = double(Size) / cells;
    const int cx = int(std::floor(x / cell));
    const int cy = int(std::floor(y / cell));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const quint64 id = hash(seed, wrap(cx + dx, cells), wrap(cy + dy, cells));
            const double px = (cx + dx + unit(mix(id))) * cell;
            const double py = (cy + dy + unit(mix(id + 1))) * cell;
            visit(std::sqrt((px - x) * (px - x) + (py - y) * (py - y)), id);
        }
    }
}

// The distances to the nearest and the second nearest point.
struct CellDistances
{
    double nearest = 1e9;
    double second = 1e9;
    quint64 nearestId = 0;
};

CellDistances cellDistances(double x, double y, int cells, quint64 seed)
{
    CellDistances result;
    visitPoints(x, y, cells, seed, [&](double d, quint64 id) {
        if (d < result.nearest) {
            result.second = result.nearest;
            result.nearest = d;
            result.nearestId = id;
        } else if (d < result.second) {
            result.second = d;
        }
    });
    return result;
}

QImage newTexture()
{
    QImage image(Size, Size, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
}

// Clipped colour noise: of the 1024 levels of ten random bits a quarter
// (and one) map to 0, about half to 255 and the rest one each to 1..254.
QImage noiseTexture()
{
    QImage image = newTexture();
    quint64 state = 0x76656c6d6f726137ULL;
    for (int y = 0; y < Size; ++y) {
        uchar *line = image.scanLine(y);
        for (int i = 0; i < 3 * Size; ++i) {
            state += 0x9e3779b97f4a7c15ULL;
            line[i] = uchar(std::clamp(int(mix(state) >> 54) - 256, 0, 255));
        }
    }
    return image;
}

// How much lichen covers a point, 0 (bare stone) to 1, and a factor on its
// brightness there.
struct Lichen
{
    double cover = 0.0;
    double shade = 0.0;
};

// Colonies grow as rounded patches with lobed, warped rims, a dark margin
// and, when large, paler centres. A point's colony is the one whose rim it
// lies deepest inside; radii stay below a cell so that the eight
// neighbouring cells hold every colony that can reach it.
Lichen lichenAt(double x, double y)
{
    const double warpX = x + 22.0 * fbm(x, y, 6, 4, 101);
    const double warpY = y + 22.0 * fbm(x, y, 6, 4, 202);
    const double lobes = 7.0 * fbm(x, y, 32, 3, 404);
    double edge = -1e9;
    double radius = 0.0;
    visitPoints(warpX, warpY, 9, 303, [&](double d, quint64 id) {
        const double u = unit(mix(id + 7));
        const double r = 48.0 * u * std::sqrt(u) - 8.0;
        if (r + lobes - d > edge) {
            edge = r + lobes - d;
            radius = r;
        }
    });
    Lichen lichen;
    lichen.cover = smoothstep(-1.0, 1.5, edge);
    const double paleCentre = 0.25 * smoothstep(0.45, 0.9, edge / std::max(radius, 1.0));
    const double darkRim = 0.35 * (1.0 - smoothstep(0.0, 3.0, edge));
    lichen.shade = 1.0 + paleCentre - darkRim;
    return lichen;
}

// Crustose lichen cracks into small plates of varying tone; the cracks are
// darker.
double lichenPlates(double x, double y)
{
    const CellDistances plates = cellDistances(x, y, 150, 505);
    const double tone = 0.92 + 0.16 * unit(mix(plates.nearestId + 5));
    return tone * (0.8 + 0.2 * smoothstep(0.0, 1.2, plates.second - plates.nearest));
}

// Young colonies and grains of dark mineral: dots one to three pixels wide,
// in drifts of varying density.
double speckles(double x, double y)
{
    const CellDistances dots = cellDistances(x, y, 110, 606);
    const double density = fbm(x, y, 5, 3, 616);
    const double radius = 2.4 * unit(mix(dots.nearestId + 3)) - 0.8 + 2.0 * density;
    return 1.0 - smoothstep(radius - 0.6, radius + 0.6, dots.nearest);
}

double stoneBrightness(double x, double y, quint64 grain)
{
    const double mottle = 22.0 * fbm(x, y, 3, 3, 707) + 8.0 * fbm(x, y, 16, 2, 717);
    const double texture = 9.0 * fbm(x, y, 64, 3, 808);
    const double vein = 1.0 - smoothstep(0.0, 0.025, std::abs(fbm(x, y, 4, 4, 818)));
    const double sparkle = 16.0 * (unit(grain) - 0.5);
    return 182.0 + mottle + texture + sparkle - 18.0 * vein;
}

uchar toByte(double value)
{
    return uchar(std::clamp(int(std::floor(value + 0.5)), 0, 255));
}

// Pale stone with lichen colonies and speckles; the lichen is a touch warm.
QImage lichenTexture()
{
    QImage image = newTexture();
    for (int y = 0; y < Size; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < Size; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const quint64 grain = hash(909, x, y);
            const Lichen lichen = lichenAt(px, py);
            const double crust = (104.0 + 20.0 * fbm(px, py, 48, 2, 111)) * lichen.shade
                * lichenPlates(px, py);
            double brightness = mixed(stoneBrightness(px, py, grain), crust, lichen.cover);
            brightness = mixed(brightness, 62.0, 0.85 * speckles(px, py));
            const double warmth = 5.0 * lichen.cover;
            line[3 * x] = toByte(brightness + warmth);
            line[3 * x + 1] = toByte(brightness);
            line[3 * x + 2] = toByte(brightness - warmth);
        }
    }
    return image;
}

bool save(const QImage &image, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "velmora-textures: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: velmora-textures FOLDER\n"
                               "Writes noise.png and lichen.png into FOLDER.\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written = save(noiseTexture(), folder, QStringLiteral("noise.png"))
        && save(lichenTexture(), folder, QStringLiteral("lichen.png"));
    return written ? 0 : 1;
}
