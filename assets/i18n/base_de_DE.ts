<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Trödeln</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Verteidigen</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Ausruhen</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Angreifen</translation>
    </message>
</context>
</TS>
