<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <extracomment>Windows&apos; own title for such a window, which may name the program (Velmora7), as in &quot;About Velmora7&quot;.</extracomment>
        <translation>关于 Velmora7</translation>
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
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>“只有我们睁开眼睛醒过来的那一天，天才亮了。”</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation as the language&apos;s readers know him, and the translator when the quotation is a published translation.</extracomment>
        <translation>（亨利·戴维·梭罗，徐迟 译）</translation>
    </message>
    <message>
        <source>Based on &lt;a href=&quot;%1&quot;&gt;Aurora shader&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;Dawn shader&lt;/a&gt; and &lt;a href=&quot;%3&quot;&gt;Sunset shader&lt;/a&gt;</source>
        <extracomment>One line. Keep the three &lt;a href=&quot;%1&quot;&gt;...&lt;/a&gt; links, each around the words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in the Scene context, quoted the language&apos;s way).</extracomment>
        <translation>基于&lt;a href=&quot;%1&quot;&gt;“极光”着色器&lt;/a&gt;、&lt;a href=&quot;%2&quot;&gt;“黎明”着色器&lt;/a&gt;和&lt;a href=&quot;%3&quot;&gt;“日落”着色器&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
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
        <source>Recommended tune</source>
        <translation>推荐曲目</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %n threads.&quot;: the three read as one sentence.</extracomment>
        <translation>运行于 </translation>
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
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>构建日期：%1（%n 天前）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform>，使用 %n 个线程。</numerusform>
        </translation>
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
