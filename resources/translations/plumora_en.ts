<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BatchSpecs</name>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n file could not take these marks and was not queued:</numerusform>
            <numerusform>%n files could not take these marks and were not queued:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n job did not finish last time. Run it again?</numerusform>
            <numerusform>%n jobs did not finish last time. Run them again?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ %n more file</numerusform>
            <numerusform>+ %n more files</numerusform>
        </translation>
    </message>
</context>
</TS>
