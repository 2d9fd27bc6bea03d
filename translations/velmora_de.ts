<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>QtAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Velmora7 authors</source>
        <translation>Die Velmora7-Autoren</translation>
    </message>
    <message>
        <source>How the Velmora7 scenes are made</source>
        <translation>Wie die Velmora7-Szenen entstehen</translation>
    </message>
    <message>
        <source>Based on Aurora shader</source>
        <extracomment>First of three links on one line, read as one sentence: &quot;Based on Aurora shader&quot;, &quot;, Dawn shader&quot;, &quot;and Sunset shader&quot;. The scene names are those of the Scene context.</extracomment>
        <translation>Basiert auf den Shadern Polarlicht</translation>
    </message>
    <message>
        <source>, Dawn shader</source>
        <extracomment>Second of the three links, after &quot;Based on Aurora shader&quot;.</extracomment>
        <translation>, Morgenrot</translation>
    </message>
    <message>
        <source>and Sunset shader</source>
        <extracomment>Last of the three links, after &quot;, Dawn shader&quot;.</extracomment>
        <translation>und Sonnenuntergang</translation>
    </message>
    <message>
        <source>&quot;Only that day dawns to which we are awake.&quot;</source>
        <extracomment>Henry David Thoreau, Walden, &quot;Conclusion&quot;: a published translation where there is one, in the language&apos;s own quotation marks.</extracomment>
        <translation>„Nur der Tag bricht an, für den wir wach sind.“</translation>
    </message>
    <message>
        <source>(Henry David Thoreau)</source>
        <extracomment>The author of the quotation: keep the name as it is.</extracomment>
        <translation>(Henry David Thoreau)</translation>
    </message>
</context>
<context>
    <name>QtSettings</name>
    <message>
        <source>dddd, d MMMM yyyy</source>
        <extracomment>The build date&apos;s format (QDate::toString): dddd the day&apos;s name, d the day, MMMM the month&apos;s name, yyyy the year; &apos;quoted&apos; text is kept.</extracomment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Built today, %1</source>
        <translation>Erstellt heute, am %1</translation>
    </message>
    <message>
        <source>Built yesterday, %1</source>
        <translation>Erstellt gestern, am %1</translation>
    </message>
    <message>
        <source>Built on %1, %2 days ago</source>
        <translation>Erstellt am %1, vor %2 Tagen</translation>
    </message>
    <message>
        <source>Recommended tune</source>
        <translation>Empfohlene Musik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Running on </source>
        <extracomment>Followed by the system&apos;s name, as in &quot;Debian GNU/Linux 12 (bookworm)&quot;, then by &quot; using %1 threads.&quot;: the three read as one sentence.</extracomment>
        <translation>Läuft unter </translation>
    </message>
    <message>
        <source> using %1 threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name.</extracomment>
        <translation> mit %1 Threads.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <extracomment>Label of the choice of scene.</extracomment>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Morgenrot</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
</context>
</TS>
