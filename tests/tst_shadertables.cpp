/*
 * Runs the shader table generator through filesChangedByGenerator and passes only if the list of
 * changed files comes back empty, so fragment1.glsl has to match what the generator writes.
 */
#include "support/generatedfiles.h"

#include <QtTest>

class TestShaderTables : public QObject
{
    Q_OBJECT

private slots:
    void committedTablesAreTheGeneratorsOutput();
};

void TestShaderTables::committedTablesAreTheGeneratorsOutput()
{
    // The build must define both macros as string literals, since the source directory is joined
    // to the path after it at compile time.
    QCOMPARE(filesChangedByGenerator(QStringLiteral(VELMORA_SHADERTABLES_TOOL),
                                     QStringLiteral(VELMORA_SOURCE_DIR "/resources/shaders"),
                                     {QStringLiteral("fragment1.glsl")}),
             QStringList());
}

QTEST_GUILESS_MAIN(TestShaderTables)
#include "tst_shadertables.moc"
