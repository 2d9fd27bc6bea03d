/*
 * Passes only when filesChangedByGenerator returns an empty list, so shader tables that no longer
 * match what the generator tool writes make the single test here fail.
 */
#include "support/files/generatedfiles.h"
#include "support/files/programs.h"

#include <QtTest>

class TestShaderTables : public QObject
{
    Q_OBJECT

private slots:
    void committedTablesAreTheGeneratorsOutput();
};

void TestShaderTables::committedTablesAreTheGeneratorsOutput()
{
    QCOMPARE(filesChangedByGenerator(programs::shaderTablesTool(), sourcePath(QStringLiteral("resources/shaders")),
                                     {QStringLiteral("fragment1.glsl")}),
             QStringList());
}

QTEST_GUILESS_MAIN(TestShaderTables)
#include "tst_shadertables.moc"
