// velmora-shadertables: writes the constant tables of the scene shaders in a
// folder (resources/shaders), in place, between each table's marker lines.
//
// Aurora's layer table, kLayers in fragment1.glsl, one vec2 per layer i of
// the 50 (0 <= i < 50):
//   x = h_i = 0.8 + 0.002 i^1.4, the layer's height;
//   y = 0.9 W_i, where W_i = sum over j >= i of w_j / 2^(j - i + 1) is what
//   one unit of the layer's brightness adds to the sum through the running
//   average a = (a + v) / 2, and w_j = 2^(-0.065 j - 2.5) smoothstep(0, 5, j)
//   is the weight with which the average enters the sum at layer j.
// The shader's colour 0.5 + 0.5 sin(phase + 0.043 i) and its factor 1.8 then
// come back as 0.9 W_i (1 + sin phase cos 0.043 i + cos phase sin 0.043 i),
// the shader turning cos and sin of 0.043 i on from layer to layer.
//
// Aurora's brightness polynomial, kBrightness in fragment1.glsl: the
// coefficients, lowest first, of the polynomial in v = 1 / sqrt(r) that
// interpolates pow(29 r, -1.3) at the Chebyshev points of the v the bands
// reach: r is at most 0.49 times the sum of the octaves' weights
// 1.8 * 0.42^k (k = 1 to 5), and the shader holds it at 1.5 / 29 or more,
// where the power is 0.55 at most and the shader's min() takes over.
//
// The values are worked out in double and written as the floats they round
// to, so the last bits of a library's double maths never show.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int Layers = 50;

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The float that value rounds to, as the shortest GLSL literal that reads
// back as that float.
QString literal(double value)
{
    const float rounded = float(value);
    QString text;
    for (int digits = 1; digits <= 9; ++digits) {
        text = QString::number(double(rounded), 'g', digits);
        if (text.toFloat() == rounded)
            break;
    }
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QByteArray auroraLayers()
{
    std::array<double, Layers + 1> reach{}; // W_i, with W_50 = 0
    for (int i = Layers - 1; i >= 0; --i)
        reach[i] = 0.5 * (std::exp2(-0.065 * i - 2.5) * smoothstep(0.0, 5.0, i) + reach[i + 1]);

    QString text;
    QTextStream out(&text);
    out << "const vec2 kLayers[" << Layers << "] = vec2[" << Layers << "](\n";
    for (int i = 0; i < Layers; ++i)
        out << "    vec2(" << literal(0.8 + 0.002 * std::pow(i, 1.4)) << ", " << literal(0.9 * reach[i]) << ")"
            << (i + 1 < Layers ? ",\n" : ");\n");
    out.flush();
    return text.toLatin1();
}

// Coefficients, lowest first, of a polynomial times (alpha v + beta).
std::vector<double> timesLinear(const std::vector<double> &polynomial, double alpha, double beta)
{
    std::vector<double> product(polynomial.size() + 1, 0.0);
    for (size_t k = 0; k < polynomial.size(); ++k) {
        product[k] += beta * polynomial[k];
        product[k + 1] += alpha * polynomial[k];
    }
    return product;
}

QByteArray auroraBrightness()
{
    constexpr int Degree = 5;
    constexpr int Points = Degree + 1;
    double weights = 0.0;
    for (int k = 1; k <= 5; ++k)
        weights += 1.8 * std::pow(0.42, k);
    const double low = 1.0 / std::sqrt(0.49 * weights);
    const double high = 1.0 / std::sqrt(1.5 / 29.0);
    const double middle = 0.5 * (high + low);
    const double half = 0.5 * (high - low);
    const auto brightness = [](double v) { return std::pow(29.0, -1.3) * std::pow(v, 2.6); };

    // Chebyshev coefficients c_j of the interpolant in x = (v - middle) / half.
    std::array<double, Points> chebyshev{};
    for (int j = 0; j < Points; ++j) {
        for (int n = 0; n < Points; ++n) {
            const double angle = std::acos(-1.0) * (n + 0.5) / Points;
            chebyshev[j] += brightness(middle + half * std::cos(angle)) * std::cos(j * angle);
        }
        chebyshev[j] *= (j == 0 ? 1.0 : 2.0) / Points;
    }
    // T_j(x) as polynomials in v, by T_j+1 = 2x T_j - T_j-1 with
    // x = (v - middle) / half, summed with their coefficients.
    const double alpha = 1.0 / half;
    const double beta = -middle / half;
    std::vector<std::vector<double>> chebyshevPolynomials{{1.0}, {beta, alpha}};
    for (int j = 2; j < Points; ++j) {
        std::vector<double> next = timesLinear(chebyshevPolynomials[j - 1], 2.0 * alpha, 2.0 * beta);
        for (size_t k = 0; k < chebyshevPolynomials[j - 2].size(); ++k)
            next[k] -= chebyshevPolynomials[j - 2][k];
        chebyshevPolynomials.push_back(next);
    }
    std::array<double, Points> sum{};
    for (int j = 0; j < Points; ++j)
        for (size_t k = 0; k < chebyshevPolynomials[j].size(); ++k)
            sum[k] += chebyshev[j] * chebyshevPolynomials[j][k];

    QString text;
    QTextStream out(&text);
    out << "const float kBrightness[" << Points << "] = float[" << Points << "](";
    for (int k = 0; k < Points; ++k)
        out << literal(sum[k]) << (k + 1 < Points ? ", " : ");\n");
    out.flush();
    return text.toLatin1();
}

// Replaces the lines between "// -- NAME begin --" and "// -- NAME end --"
// in the file; false when the file or its markers are missing.
bool writeTable(const QString &path, const QByteArray &name, const QByteArray &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray source = file.readAll();
    file.close();
    const QByteArray begin = "// -- " + name + " begin --\n";
    const QByteArray end = "// -- " + name + " end --\n";
    const int from = source.indexOf(begin);
    const int to = source.indexOf(end);
    if (from < 0 || to < from + begin.size())
        return false;
    source.replace(from + begin.size(), to - from - begin.size(), table);
    return file.open(QIODevice::WriteOnly) && file.write(source) == source.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: velmora-shadertables SHADER-FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString aurora = folder.filePath(QStringLiteral("fragment1.glsl"));
    if (!writeTable(aurora, "layer table", auroraLayers()) || !writeTable(aurora, "brightness", auroraBrightness())) {
        QTextStream(stderr) << "velmora-shadertables: no layer table or brightness in " << aurora << "\n";
        return 1;
    }
    return 0;
}
