<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>main</name>
    <message numerus="yes">
        <source>%n damaged lines of %1 skipped</source>
        <translation>
            <numerusform>%n damaged line of %1 skipped</numerusform>
            <numerusform>%n damaged lines of %1 skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zuppix::ui::frmStatistics</name>
    <message numerus="yes">
        <source>%Ln damaged lines of the history were skipped.</source>
        <translation>
            <numerusform>%Ln damaged line of the history was skipped.</numerusform>
            <numerusform>%Ln damaged lines of the history were skipped.</numerusform>
        </translation>
    </message>
</context>
</TS>
