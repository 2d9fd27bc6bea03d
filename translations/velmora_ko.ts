<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <extracomment>Windows&apos; own title for such a window, which may name the program (Velmora7), as in &quot;About Velmora7&quot;.</extracomment>
        <translation>Velmora7 정보</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Velmora7 제작자</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Velmora7 장면을 만드는 방법</translation>
    </message>
    <message>
        <source>Based on &lt;a href=&quot;%1&quot;&gt;Aurora shader&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;Dawn shader&lt;/a&gt; and &lt;a href=&quot;%3&quot;&gt;Sunset shader&lt;/a&gt;</source>
        <extracomment>One line. Keep the three &lt;a href=&quot;%1&quot;&gt;...&lt;/a&gt; links, each around the words naming one shader (%1 Aurora, %2 Dawn, %3 Sunset, names as in the Scene context, quoted the language&apos;s way).</extracomment>
        <translation>&lt;a href=&quot;%1&quot;&gt;‘오로라’ 셰이더&lt;/a&gt;, &lt;a href=&quot;%2&quot;&gt;‘새벽’ 셰이더&lt;/a&gt; 및 &lt;a href=&quot;%3&quot;&gt;‘일몰’ 셰이더&lt;/a&gt;를 기반으로 제작</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>“우리가 깨어 있는 날에만 동이 튼다.”</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation as the language&apos;s readers know him, and the translator when the quotation is a published translation.</extracomment>
        <translation>(헨리 데이비드 소로)</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>Built on %1</source>
        <translation>빌드 날짜: %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>빌드 날짜: %1 (오늘)</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>빌드 날짜: %1 (어제)</translation>
    </message>
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>빌드 날짜: %1 (%n일 전)</numerusform>
        </translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>추천 음악</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %n threads.&quot;: the three read as one sentence.</extracomment>
        <translation>실행 환경: </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform>, 스레드 %n개 사용</numerusform>
        </translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>모드:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>새벽</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>일몰</translation>
    </message>
</context>
</TS>
