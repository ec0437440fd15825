<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Japanese for texts of Qt's widgets that Qt's own catalogue (qtbase_ja) lacks, found by
     showing the file dialogs and the message boxes with a translator that reports every
     text it is asked for. Context, source and comment are Qt's, character for character. -->
<TS version="2.1" language="ja_JP">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
</context>
</TS>
