<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Camera5236DisplayCtrlToolbar</name>
    <message>
        <source>vertical screen</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>horizontal screen</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>You can not switch to portrait mode when the field of view is 65 or 78,or HDR is on.</source>
        <translation>Bei einem Sichtfeld von 65 oder 78 oder eingeschaltetem HDR kann nicht ins Hochformat gewechselt werden.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>switch_horizontal_need_restart_asking</source>
        <translation>Zum Wechsel zwischen Quer- und Hochformat muss die Kamera neu starten. Möchten Sie fortfahren?</translation>
    </message>
</context>
</TS>
