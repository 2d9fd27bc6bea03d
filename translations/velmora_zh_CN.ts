<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Velmora7 作者</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Velmora7 场景的制作方法</translation>
    </message>
    <message>
        <source>Based on Aurora shader</source>
        <extracomment>First of three links on one line, read as one sentence: &quot;Based on Aurora shader&quot;, &quot;, Dawn shader&quot;, &quot;and Sunset shader&quot;. The scene names are those of the Scene context.</extracomment>
        <translation>基于极光着色器</translation>
    </message>
    <message>
        <source>, Dawn shader</source>
        <extracomment>Second of the three links, after &quot;Based on Aurora shader&quot;.</extracomment>
        <translation>、黎明着色器</translation>
    </message>
    <message>
        <source>and Sunset shader</source>
        <extracomment>Last of the three links, after &quot;, Dawn shader&quot;.</extracomment>
        <translation>和日落着色器</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>“只有我们睁开眼睛醒过来的那一天，天才亮了。”</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation: keep the name as it is.</extracomment>
        <translation>（Henry David Thoreau）</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>dddd, d MMMM yyyy</source>
        <extracomment>The build date&apos;s format (QDate::toString): dddd the day&apos;s name, d the day, MMMM the month&apos;s name, yyyy the year; &apos;quoted&apos; text is kept.</extracomment>
        <translation>yyyy年M月d日dddd</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>构建日期：%1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>构建日期：%1（今天）</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>构建日期：%1（昨天）</translation>
    </message>
    <message>
        <source>Built on %1, %2 days ago</source>
        <translation>构建日期：%1（%2 天前）</translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>推荐曲目</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %1 threads.&quot;: the three read as one sentence.</extracomment>
        <translation>运行于 </translation>
    </message>
    <message>
        <source> using %1 threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name.</extracomment>
        <translation>，使用 %1 个线程。</translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>模式：</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>黎明</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
</context>
</TS>
