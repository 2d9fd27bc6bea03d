<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>QtSettings</name>
    <message numerus="yes">
        <source>Built on %1, %n days ago</source>
        <translation>
            <numerusform>Built on %1, %n day ago</numerusform>
            <numerusform>Built on %1, %n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> using %n threads.</source>
        <extracomment>Follows &quot;Running on &quot; and the system&apos;s name; %n is the count of threads.</extracomment>
        <translation>
            <numerusform> using %n thread.</numerusform>
            <numerusform> using %n threads.</numerusform>
        </translation>
    </message>
</context>
</TS>
