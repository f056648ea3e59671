<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Zaktualizowano: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Sprawdź aktualizacje &gt;</translation>
    </message>
</context>
<context>
    <name>AddHomePage</name>
    <message>
        <source>Add Video Watermark</source>
        <translation>Dodaj znak wodny do filmu</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Dodaj własne znaki wodne (tekst lub obraz)</translation>
    </message>
</context>
<context>
    <name>AddImagePage</name>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Krycie:</translation>
    </message>
</context>
<context>
    <name>AddProcess</name>
    <message>
        <source>No temporary folder for the watermark pictures: %1</source>
        <translation>Brak folderu tymczasowego na obrazy znaku wodnego: %1</translation>
    </message>
</context>
<context>
    <name>AddTextPage</name>
    <message>
        <source>Enter text</source>
        <translation>Wpisz tekst</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Czcionka:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Krycie:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>AddVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Wstecz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AreaRangeMenu</name>
    <message>
        <source>Start here</source>
        <translation>Zacznij tutaj</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Zakończ tutaj</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Cały film</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Reconstruct from motion</source>
        <translation>Odtwórz z ruchu</translation>
    </message>
    <message>
        <source>Remove transparent logo</source>
        <translation>Usuń przezroczyste logo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Blur (fast)</source>
        <translation>Rozmyj (szybko)</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>You can select 10 areas at most.</source>
        <translation>Możesz zaznaczyć maksymalnie 10 obszarów.</translation>
    </message>
    <message>
        <source>Please add a video!</source>
        <translation>Dodaj film!</translation>
    </message>
    <message>
        <source>New Features are coming soon...</source>
        <translation>Nowe funkcje już wkrótce...</translation>
    </message>
    <message>
        <source>No area covers the picture.</source>
        <translation>Żaden obszar nie obejmuje obrazu.</translation>
    </message>
    <message>
        <source>This image cannot be opened.</source>
        <translation>Nie można otworzyć tego obrazu.</translation>
    </message>
    <message>
        <source>This file cannot be opened as a video.</source>
        <translation>Nie można otworzyć tego pliku jako filmu.</translation>
    </message>
    <message>
        <source>No watermark found</source>
        <translation>Nie znaleziono znaku wodnego</translation>
    </message>
</context>
<context>
    <name>BatchSpecs</name>
    <message>
        <source>not a video file</source>
        <translation>to nie jest plik wideo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>another picture shape (%1×%2)</source>
        <translation>inny kształt obrazu (%1×%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not take these marks and were not queued:</source>
        <translation>
            <numerusform>%n plik nie może przyjąć tych oznaczeń i nie trafił do kolejki:</numerusform>
            <numerusform>%n pliki nie mogą przyjąć tych oznaczeń i nie trafiły do kolejki:</numerusform>
            <numerusform>%n plików nie może przyjąć tych oznaczeń i nie trafiło do kolejki:</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not a photo</source>
        <translation>to nie jest zdjęcie</translation>
    </message>
</context>
<context>
    <name>CancelProcessMessageBox</name>
    <message>
        <source>The video is being processed. Are you sure you want to cancel?</source>
        <translation>Film jest przetwarzany. Czy na pewno chcesz anulować?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>CheckUpdateDlg</name>
    <message>
        <source>check update</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditAddPage</name>
    <message>
        <source>Add text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Add a text or an image, then select it on the video to change it here.</source>
        <translation>Dodaj tekst lub obraz, a następnie zaznacz go na filmie, aby edytować go tutaj.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Pliki obrazów (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Wyjście zamknie %1 i przerwie aktualizację. 
Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>FailedMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The process failed. Please re-upload the video.</source>
        <translation>Przetwarzanie nie powiodło się. Wczytaj film ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The output folder cannot take the result. Please choose another folder or free some space.</source>
        <translation>Folder wyjściowy nie może przyjąć wyniku. Wybierz inny folder lub zwolnij miejsce.</translation>
    </message>
</context>
<context>
    <name>FfmpegJob</name>
    <message>
        <source>The output folder does not accept new files: %1</source>
        <translation>Folder docelowy nie przyjmuje nowych plików: %1</translation>
    </message>
    <message>
        <source>ffmpeg stopped with exit code %1.</source>
        <translation>ffmpeg zakończył działanie z kodem %1.</translation>
    </message>
    <message>
        <source>The result could not be read back.</source>
        <translation>Nie można odczytać wyniku.</translation>
    </message>
    <message>
        <source>The result is shorter than the video (%1 s of %2 s).</source>
        <translation>Wynik jest krótszy niż film (%1 s z %2 s).</translation>
    </message>
    <message>
        <source>The result has no sound, although the video has.</source>
        <translation>Wynik nie ma dźwięku, choć film go ma.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Nie można zapisać wyniku jako %1.</translation>
    </message>
</context>
<context>
    <name>FileNotExistsMessageBox</name>
    <message>
        <source>The video has been deleted!
</source>
        <translation>Film został usunięty!
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Usuń znak wodny z filmu</translation>
    </message>
    <message>
        <source>Remove watermark from videos with one click</source>
        <translation>Usuwaj znaki wodne z filmów jednym kliknięciem</translation>
    </message>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Usuń znak wodny z obrazu</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Usuwaj znaki wodne z obrazów jednym kliknięciem</translation>
    </message>
    <message>
        <source>Add Image Watermark</source>
        <translation>Dodaj znak wodny</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Dodawaj własne znaki wodne (tekst lub obraz)</translation>
    </message>
    <message>
        <source>Add Video Watermark</source>
        <translation>Dodaj znak wodny do filmu</translation>
    </message>
    <message>
        <source>Add customized watermarks (texts or images)</source>
        <translation>Dodaj własne znaki wodne (tekst lub obraz)</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>The picture %1 could not be opened: %2</source>
        <translation>Nie można otworzyć obrazu %1: %2</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: the file ends before the picture does.</source>
        <translation>Obraz %1 jest uszkodzony: plik kończy się przed końcem obrazu.</translation>
    </message>
    <message>
        <source>%1 is no JPEG, PNG, WebP, BMP or TIFF picture.</source>
        <translation>%1 nie jest obrazem JPEG, PNG, WebP, BMP ani TIFF.</translation>
    </message>
    <message>
        <source>The picture %1 is damaged: %2</source>
        <translation>Obraz %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Nie można zapisać obrazu: %1</translation>
    </message>
</context>
<context>
    <name>ImageJob</name>
    <message>
        <source>The folder %1 takes no new files.</source>
        <translation>Folder %1 nie przyjmuje nowych plików.</translation>
    </message>
    <message>
        <source>The result could not be saved as %1.</source>
        <translation>Nie można zapisać wyniku jako %1.</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>The photo&apos;s details (EXIF, colour profile) could not be written: %1</source>
        <translation>Nie można zapisać danych zdjęcia (EXIF, profil kolorów): %1</translation>
    </message>
</context>
<context>
    <name>JobQueuePanel</name>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>%1 of %2 ended</source>
        <translation>Zakończono %1 z %2</translation>
    </message>
</context>
<context>
    <name>JobRowWidget</name>
    <message>
        <source>Waiting</source>
        <translation>Czeka</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>JobSpec</name>
    <message>
        <source>Removal</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Znak wodny</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Remove Video
Watermark</source>
        <translation>Usuń znak wodny
z filmu</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add Video
Watermark</source>
        <translation>Dodaj znak
wodny</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O nas</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) did not finish last time. Run them again?</source>
        <translation>
            <numerusform>%n zadanie nie zakończyło się ostatnio. Uruchomić ponownie?</numerusform>
            <numerusform>%n zadania nie zakończyły się ostatnio. Uruchomić ponownie?</numerusform>
            <numerusform>%n zadań nie zakończyło się ostatnio. Uruchomić ponownie?</numerusform>
        </translation>
    </message>
    <message>
        <source>Run again</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Forget them</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>NoOpenerMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>No program on this computer opens this file. Show it in its folder instead?</source>
        <translation>Żaden program na tym komputerze nie otwiera tego pliku. Pokazać go w folderze?</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>OutputQualityControl</name>
    <message>
        <source>Same as source</source>
        <translation>Jak źródło</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Mniejszy plik</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezstratnie</translation>
    </message>
    <message>
        <source>Looks like the original, at about its size.</source>
        <translation>Wygląda jak oryginał, przy podobnym rozmiarze.</translation>
    </message>
    <message>
        <source>A smaller file; fine detail may soften.</source>
        <translation>Mniejszy plik; drobne szczegóły mogą się rozmyć.</translation>
    </message>
    <message>
        <source>Every pixel kept, for editing; very large.</source>
        <translation>Każdy piksel zachowany, do edycji; bardzo duży.</translation>
    </message>
    <message>
        <source>Output quality:</source>
        <translation>Jakość wyjściowa:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s codec</source>
        <translation>Zachowaj kodek źródła</translation>
    </message>
    <message>
        <source>HEVC videos stay HEVC; others are unaffected.</source>
        <translation>Filmy HEVC pozostają w HEVC; inne bez zmian.</translation>
    </message>
    <message>
        <source>Use the graphics card</source>
        <translation>Użyj karty graficznej</translation>
    </message>
    <message>
        <source>Faster, on this computer&apos;s graphics card.</source>
        <translation>Szybciej, na karcie graficznej tego komputera.</translation>
    </message>
</context>
<context>
    <name>PhotoAddPage</name>
    <message>
        <source>Add Image Watermark</source>
        <translation>Dodaj znak wodny</translation>
    </message>
    <message>
        <source>Add self-defined watermarks  (texts or images)</source>
        <translation>Dodawaj własne znaki wodne (tekst lub obraz)</translation>
    </message>
</context>
<context>
    <name>PhotoRemovePage</name>
    <message>
        <source>Remove Image Watermark</source>
        <translation>Usuń znak wodny z obrazu</translation>
    </message>
    <message>
        <source>Remove watermark from images with one click</source>
        <translation>Usuwaj znaki wodne z obrazów jednym kliknięciem</translation>
    </message>
</context>
<context>
    <name>PlayerWd</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Play / Pause&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Odtwórz / Wstrzymaj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Backward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s do tyłu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Forward 5s&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;5 s do przodu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PreviewToggle</name>
    <message>
        <source>Preview result</source>
        <translation>Podgląd wyniku</translation>
    </message>
    <message>
        <source>Areas not set to &quot;Blur (fast)&quot; are rebuilt from the pictures before this one.</source>
        <translation>Obszary bez ustawienia „Rozmyj (szybko)” są odtwarzane z wcześniejszych obrazów.</translation>
    </message>
    <message>
        <source>The saved video also uses the pictures after it and studies the whole video.</source>
        <translation>Zapisany film wykorzystuje też późniejsze obrazy i analizuje cały film.</translation>
    </message>
    <message>
        <source>Preparing the rebuilt areas: %1%</source>
        <translation>Przygotowywanie odtwarzanych obszarów: %1%</translation>
    </message>
</context>
<context>
    <name>QuitProcessMessageBox</name>
    <message>
        <source>Once quit the software, the process will be terminated. Are you sure you want to quit?</source>
        <translation>Zamknięcie programu przerwie przetwarzanie. Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>RemoveHomePage</name>
    <message>
        <source>Remove Video Watermark</source>
        <translation>Usuń znak wodny z filmu</translation>
    </message>
    <message>
        <source>Remove watermark from video with one click</source>
        <translation>Usuń znak wodny z filmu jednym kliknięciem</translation>
    </message>
</context>
<context>
    <name>RemoveSuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully removed.</source>
        <translation>Gotowe! Znak wodny został usunięty.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>RemoveVideoMarkPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Back&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Wstecz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Narzędzie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Add an area to remove&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Dodaj obszar do usunięcia&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop search (%1%)</source>
        <translation>Przerwij szukanie (%1%)</translation>
    </message>
    <message>
        <source>Find watermark</source>
        <translation>Znajdź znak wodny</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>SuccessMessageBox</name>
    <message>
        <source>Reminder</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Congratulations! The watermark has been successfully added.</source>
        <translation>Gotowe! Znak wodny został dodany.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>TimeLeftEstimate</name>
    <message>
        <source>Almost done</source>
        <translation>Prawie gotowe</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Pozostało około %1 s</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Pozostało około %1 min</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Pozostało około %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Dostępna jest nowa wersja %1. Czy zaktualizować teraz?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Could not check for updates. Please try again later.</source>
        <translation>Nie udało się sprawdzić aktualizacji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Version %1 is required to keep using %2. Please update now.</source>
        <translation>Do dalszego korzystania z %2 wymagana jest wersja %1. Zaktualizuj teraz.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Używasz najnowszej wersji %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Pobieranie aktualizacji</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Pobieranie nowej wersji...</translation>
    </message>
    <message>
        <source>The download did not finish.</source>
        <translation>Pobieranie nie zostało ukończone.</translation>
    </message>
    <message>
        <source>Please download the new version from our website.</source>
        <translation>Pobierz nową wersję z naszej strony internetowej.</translation>
    </message>
    <message>
        <source>The download is damaged. Please try again.</source>
        <translation>Pobrany plik jest uszkodzony. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Kliknij, aby pobrać &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Działaj w tle</translation>
    </message>
    <message>
        <source>The download is complete. Installing the new version...</source>
        <translation>Pobieranie zakończone. Instalowanie nowej wersji...</translation>
    </message>
    <message>
        <source>The installer of the new version has been started.</source>
        <translation>Uruchomiono instalator nowej wersji.</translation>
    </message>
    <message>
        <source>The new version has been installed.</source>
        <translation>Nowa wersja została zainstalowana.</translation>
    </message>
    <message>
        <source>The new version could not be installed.</source>
        <translation>Nie można zainstalować nowej wersji.</translation>
    </message>
    <message>
        <source>The new version needs administrator rights to install, and they were not given.</source>
        <translation>Instalacja nowej wersji wymaga uprawnień administratora, których nie przyznano.</translation>
    </message>
    <message>
        <source>Show the package in its folder</source>
        <translation>Pokaż pakiet w folderze</translation>
    </message>
</context>
<context>
    <name>VideoHomePage</name>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Video Files (%1)</source>
        <translation>Pliki wideo (%1)</translation>
    </message>
    <message>
        <source>+ Add file</source>
        <translation>+ Dodaj plik</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Pliki obrazów (%1)</translation>
    </message>
</context>
<context>
    <name>VideoWorkflowPage</name>
    <message>
        <source>Change file location</source>
        <translation>Zmień lokalizację pliku</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Zmień ścieżkę</translation>
    </message>
    <message>
        <source>Open saved folder</source>
        <translation>Otwórz folder docelowy</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Lokalizacja pliku:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Folder źródłowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własna</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Change path&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Zmień ścieżkę&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Open folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Otwórz folder&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Przetwarzanie…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Cancel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Open Sans&apos;; font-size:8pt; color:#333333;&quot;&gt;Anuluj&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message numerus="yes">
        <source>+ %n more file(s)</source>
        <translation>
            <numerusform>+ %n inny plik</numerusform>
            <numerusform>+ %n inne pliki</numerusform>
            <numerusform>+ %n innych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Start queues these too, with the same marks:</source>
        <translation>Po starcie także te trafią do kolejki, z tymi samymi oznaczeniami:</translation>
    </message>
</context>
</TS>
