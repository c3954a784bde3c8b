<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Background</name>
    <message>
        <source>Obrázek v pozadí</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Obrázek pozadí z hlavního okna, jen pro ozdobu.</source>
        <translation>The main window&apos;s background picture, for decoration only.</translation>
    </message>
</context>
<context>
    <name>MusicPlayer</name>
    <message>
        <source>RUK: hudba nehraje, chybí zvukový modul.</source>
        <translation>RUK: no music, the sound module is missing.</translation>
    </message>
    <message>
        <source>RUK: hudba nehraje, nejde otevřít žádný zvukový výstup.</source>
        <translation>RUK: no music, no sound output could be opened.</translation>
    </message>
</context>
<context>
    <name>platform::BlinkingRing</name>
    <message>
        <source>Ukazatel nápovědy</source>
        <translation>Hint marker</translation>
    </message>
    <message>
        <source>Bliká kolem tlačítka nebo údaje, na který nápověda ukazuje.</source>
        <translation>Blinks round the button or the figure the hint points at.</translation>
    </message>
</context>
<context>
    <name>ruk::AboutWindow</name>
    <message>
        <source>O programu RUK</source>
        <translation>About RUK</translation>
    </message>
    <message>
        <source>RUK%1(Windows UB) Pro OS MS WINDOWS 95/98/NT</source>
        <translation>RUK%1(Windows UB) For MS WINDOWS 95/98/NT</translation>
    </message>
    <message>
        <source>Upozornění:%1Poskytováno tak, jak je, bez jakékoli záruky, výslovné či předpokládané, a bez podpory.%2Autor neodpovídá za žádné škody či ztráty dat, které by mohly jeho používáním vzniknout.%3Program smíte volně šířit, ale jen celý, beze změn a zdarma.</source>
        <translation>Notice:%1
Provided as is, with no warranty of any kind, express or implied, and no support.%2
The author is not liable for any damage or loss of data its use may cause.%3
You may share the program freely, but only whole, unchanged and free of charge.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavře okno O programu.</source>
        <translation>Closes the About window.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Spustí systémový nástroj s informacemi o počítači.</source>
        <translation>Starts the system&apos;s tool that tells about the computer.</translation>
    </message>
    <message>
        <source>Ikona hry RUK</source>
        <translation>RUK icon</translation>
    </message>
    <message>
        <source>Ikona programu, jen pro ozdobu.</source>
        <translation>The program&apos;s icon, for decoration only.</translation>
    </message>
    <message>
        <source>Šipky i logo nakreslil také autor programu.</source>
        <translation>The arrows and the logo were drawn by the author too.</translation>
    </message>
    <message>
        <source>Kdo nakreslil obrázky.</source>
        <translation>Who drew the pictures.</translation>
    </message>
    <message>
        <source>Program napsal jeho autor v roce 1999.</source>
        <translation>Written by its author in 1999.</translation>
    </message>
    <message>
        <source>Kdo program napsal.</source>
        <translation>Who wrote the program.</translation>
    </message>
    <message>
        <source>Název programu a systémy, pro které je určen.</source>
        <translation>The program&apos;s name and the systems it was made for.</translation>
    </message>
    <message>
        <source>Verze 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Verze programu.</source>
        <translation>The program&apos;s version.</translation>
    </message>
    <message>
        <source>Upozornění o záruce a šíření programu.</source>
        <translation>Notice on warranty and sharing the program.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>ruk::ClockWindow</name>
    <message>
        <source>Hodiny</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pryč s tímto oknem.</source>
        <translation>Away with this window.</translation>
    </message>
    <message>
        <source>Zavře hodiny.</source>
        <translation>Closes the clock.</translation>
    </message>
    <message>
        <source>Přesný čas: hodiny, minuty a sekundy.</source>
        <translation>The exact time: hours, minutes and seconds.</translation>
    </message>
    <message>
        <source>Dnešní datum: měsíc, den a rok.</source>
        <translation>Today&apos;s date: month, day and year.</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Popisek času.</source>
        <translation>Time caption.</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Popisek data.</source>
        <translation>Date caption.</translation>
    </message>
    <message>
        <source>Hvězdná obloha</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Obrázek v pozadí hodin, jen pro ozdobu.</source>
        <translation>The clock&apos;s background picture, for decoration only.</translation>
    </message>
</context>
<context>
    <name>ruk::EndOfListWindow</name>
    <message>
        <source>Jsi na konci databáze....</source>
        <translation>You&apos;ve reached the end of the list....</translation>
    </message>
    <message>
        <source>Zpráva, že v seznamu ostatních hráčů už další jméno není.</source>
        <translation>Message that the list of other players has no more names.</translation>
    </message>
    <message>
        <source>Zavře tuto zprávu i okno s ostatními hráči.</source>
        <translation>Closes this message and the window of other players.</translation>
    </message>
    <message>
        <source>Vykřičník</source>
        <translation>Exclamation mark</translation>
    </message>
    <message>
        <source>Obrázek ke zprávě, jen pro ozdobu.</source>
        <translation>Picture for the message, for decoration only.</translation>
    </message>
</context>
<context>
    <name>ruk::FileDialog</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zadaný název patří složce, ne souboru.</source>
        <translation>The name given is a folder, not a file.</translation>
    </message>
    <message>
        <source>Složka %1 neexistuje.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Hru se nepodařilo uložit: nebyl zadán název souboru.</source>
        <translation>The game could not be saved: no file name was given.</translation>
    </message>
    <message>
        <source>Zápis na disk se nezdařil, disk je možná plný.</source>
        <translation>Writing to the disk failed; the disk may be full.</translation>
    </message>
    <message>
        <source>Soubor nebo jeho složka je jen pro čtení, nebo do nich nemáte právo zapisovat.</source>
        <translation>The file or its folder is read-only, or you may not write to it.</translation>
    </message>
    <message>
        <source>Hru se nepodařilo uložit do souboru %1.
%2
Žádný soubor nebyl změněn.</source>
        <translation>The game could not be saved to the file %1.
%2
No file was changed.</translation>
    </message>
    <message>
        <source>Hra na desce zůstala beze změny.</source>
        <translation>The game on the board is unchanged.</translation>
    </message>
    <message>
        <source>Hru se nepodařilo načíst: nebyl zadán název souboru.
%1</source>
        <translation>The game could not be loaded: no file name was given.
%1</translation>
    </message>
    <message>
        <source>Soubor je poškozený nebo neúplný.</source>
        <translation>The file is damaged or incomplete.</translation>
    </message>
    <message>
        <source>Takový soubor neexistuje.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Soubor nelze přečíst, nemáte k němu přístup.</source>
        <translation>The file cannot be read; you have no access to it.</translation>
    </message>
    <message>
        <source>Hru se nepodařilo načíst ze souboru %1.
%2
%3</source>
        <translation>The game could not be loaded from the file %1.
%2
%3</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Název souboru</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Výpis souborů v aktuálním adresáři.</source>
        <translation>The files in the current folder.</translation>
    </message>
    <message>
        <source>Uložené hry</source>
        <translation>Saved games</translation>
    </message>
    <message>
        <source>Soubory s příponou .sav ve vybrané složce. Kliknutím vložíte název souboru do pole Název souboru.</source>
        <translation>Files ending in .sav in the chosen folder. Click one to put its name in the File name box.</translation>
    </message>
    <message>
        <source>Zde si vyber adresář.</source>
        <translation>Choose a folder here.</translation>
    </message>
    <message>
        <source>Složky</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Složky od kořene disku po vybranou složku a její podsložky. Dvojklikem vyberete jinou složku.</source>
        <translation>The folders from the top of the disk down to the chosen one, and its subfolders. Double-click to choose another folder.</translation>
    </message>
    <message>
        <source>Ikona diskety, symbolizující ukládání.</source>
        <translation>A floppy disk icon, standing for saving.</translation>
    </message>
    <message>
        <source>Obrázek k oknu, jen pro ozdobu.</source>
        <translation>Picture for the window, for decoration only.</translation>
    </message>
    <message>
        <source>Hra je uložena do souboru %1, ale disk nepotvrdil zápis složky, ve které soubor je.
Kdyby teď vypadlo napájení, mohl by soubor chybět nebo obsahovat to, co v něm bylo dřív.</source>
        <translation>The game is saved to the file %1, but the disk did not confirm writing the folder the file is in.
Should the power fail now, the file could be missing or hold what it held before.</translation>
    </message>
    <message>
        <source>Název souboru je příliš dlouhý.</source>
        <translation>The file name is too long.</translation>
    </message>
</context>
<context>
    <name>ruk::HelpWindow</name>
    <message>
        <source>Jak hrát ???
Jde o to, aby jste měli hrací pole zaplněny co nejvíce 
znakem X.
Čím více znaků X, se vám povede dostat do hracího 
pole, tím budete mít i více bodů.
Klikáním na tlačítka se šipkami, se ve směru šipky změní 
všechny X na O a nebo O na X, kombinovaným klikáním 
na různá tlačítka se postupně zaplňuje hrací pole znaky 
X.
Když už se vám zdá, že máte dostatek bodů, klikněte na 
FINISH.
Zobrazí se okno, kde zadejte své jméno a tak se vaše 
jméno, uloží do databáze hráčů. 
Pokud jste byli opravdu dobří, dostanete se mezi pět nejlepších, pokud ne, bude vaše jméno uloženo do databáze ostatních hráčů.</source>
        <translation>How to play ???
The aim is to fill the board with as many 
X marks as you can.
The more X marks you get onto the board, 
the more points you score.
Clicking an arrow button turns every X into 
an O and every O into an X along the arrow; 
by combining clicks on different buttons you 
fill the board with more and more X marks.
When you think you have enough points, click 
FINISH.
A window opens where you enter your name, 
and your name is saved in the list of players. 
If you did really well, you join the top five; if not, your name goes into the list of other players.</translation>
    </message>
    <message>
        <source>Jak hrát ?</source>
        <translation>How to play?</translation>
    </message>
    <message>
        <source>Návod ke hře</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Text o tom, jak hrát a jak se zapsat mezi hráče.</source>
        <translation>How to play, and how to get your name into the list of players.</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zavře nápovědu a vrátí vás do hry.</source>
        <translation>Closes the help and takes you back to the game.</translation>
    </message>
</context>
<context>
    <name>ruk::HistoryWindow</name>
    <message>
        <source>Hra RUK vznikala postupně během let 1998 a 1999.</source>
        <translation>RUK grew bit by bit over 1998 and 1999.</translation>
    </message>
    <message>
        <source>Verze 0.1: první pokus. Hrací pole mělo jen 5 x 5 políček a šipky měnily pouze řádky a sloupce.</source>
        <translation>Version 0.1: a first try. The board had only 5 x 5 squares, and the arrows changed only rows and columns.</translation>
    </message>
    <message>
        <source>Verze 0.5: pole se zvětšilo na 9 x 9, přibyly šipky do úhlopříček a počítání znaků X a O.</source>
        <translation>Version 0.5: the board grew to 9 x 9, with diagonal arrows and counts of the X and O marks.</translation>
    </message>
    <message>
        <source>Verze 0.8: přibylo skóre, barevné bonusy a skryté tlačítko v pravém dolním rohu.</source>
        <translation>Version 0.8: the score, colour bonuses and the hidden button in the bottom right corner.</translation>
    </message>
    <message>
        <source>Verze 0.9: přibyla nápověda a okno s hodinami.</source>
        <translation>Version 0.9: the help and the clock window.</translation>
    </message>
    <message>
        <source>Verze 1.0: první vydaná verze. Hru lze uložit a znovu načíst a nejlepší hráči se zapisují do databáze.</source>
        <translation>Version 1.0: the first release. A game can be saved and loaded again, and the best players are kept in a list.</translation>
    </message>
    <message>
        <source>Verze 1.0a: opravena chyba, kdy se po načtení uložené hry ukázalo špatné skóre.</source>
        <translation>Version 1.0a: fixed the wrong score shown after loading a saved game.</translation>
    </message>
    <message>
        <source>Verze 1.1: nové obrázky tlačítek, hudba s výběrem skladby, spouštění programů (Kolbar), okno O programu a opravy drobných chyb.</source>
        <translation>Version 1.1: new button pictures, music with a choice of tracks, starting programs (Kolbar), the About window and small fixes.</translation>
    </message>
    <message>
        <source>Další verze zatím nejsou naplánované, ale kdo ví, co přinese rok 2000...</source>
        <translation>No further versions are planned yet, but who knows what the year 2000 will bring...</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>History:</translation>
    </message>
    <message>
        <source>O historii programu:</source>
        <translation>The story of the program:</translation>
    </message>
    <message>
        <source>Nadpis okna s historií.</source>
        <translation>Heading of the history window.</translation>
    </message>
    <message>
        <source>Zde je text, kde se dozvíte něco o historii programu.</source>
        <translation>Here you can read about the program&apos;s history.</translation>
    </message>
    <message>
        <source>Historie programu</source>
        <translation>The program&apos;s history</translation>
    </message>
    <message>
        <source>Text o verzích programu a o tom, co která přinesla.</source>
        <translation>The program&apos;s versions and what each one brought.</translation>
    </message>
    <message>
        <source>Budiž</source>
        <extracomment>&quot;So be it&quot;: the button that closes the history, an old-fashioned &quot;OK&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vrátí vás zpět</source>
        <translation>Takes you back</translation>
    </message>
    <message>
        <source>Zavře okno s historií.</source>
        <translation>Closes the history window.</translation>
    </message>
</context>
<context>
    <name>ruk::LauncherWindow</name>
    <message>
        <source>Prohlížeč nápovědy</source>
        <translation>Help viewer</translation>
    </message>
    <message>
        <source>Spustí prohlížeč nápovědy.</source>
        <translation>Starts the help viewer.</translation>
    </message>
    <message>
        <source>Poznámkový blok</source>
        <translation>Notepad</translation>
    </message>
    <message>
        <source>Spustí textový editor Poznámkový blok.</source>
        <translation>Starts the Notepad text editor.</translation>
    </message>
    <message>
        <source>Malování</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Spustí kreslicí program Malování.</source>
        <translation>Starts the Paint drawing program.</translation>
    </message>
    <message>
        <source>Wordpad</source>
        <translation>Wordpad</translation>
    </message>
    <message>
        <source>Spustí textový editor WordPad.</source>
        <translation>Starts the WordPad text editor.</translation>
    </message>
    <message>
        <source>Mapa znaků</source>
        <translation>Character Map</translation>
    </message>
    <message>
        <source>Spustí Mapu znaků.</source>
        <translation>Starts the Character Map.</translation>
    </message>
    <message>
        <source>Správce souborů</source>
        <translation>File Manager</translation>
    </message>
    <message>
        <source>Spustí Správce souborů.</source>
        <translation>Starts the File Manager.</translation>
    </message>
    <message>
        <source>Správce programů</source>
        <translation>Program Manager</translation>
    </message>
    <message>
        <source>Spustí Správce programů.</source>
        <translation>Starts the Program Manager.</translation>
    </message>
    <message>
        <source>Průzkumník</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Spustí Průzkumníka souborů.</source>
        <translation>Starts the Explorer file browser.</translation>
    </message>
    <message>
        <source>Balíkovač objektů</source>
        <translation>Object Packager</translation>
    </message>
    <message>
        <source>Spustí Balíkovač objektů.</source>
        <translation>Starts the Object Packager.</translation>
    </message>
    <message>
        <source>Editor registru</source>
        <translation>Registry Editor</translation>
    </message>
    <message>
        <source>Spustí Editor registru.</source>
        <translation>Starts the Registry Editor.</translation>
    </message>
    <message>
        <source>Hru Srdce</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>Spustí karetní hru Srdce.</source>
        <translation>Starts the card game Hearts.</translation>
    </message>
    <message>
        <source>Hru Solitér</source>
        <translation>Solitaire</translation>
    </message>
    <message>
        <source>Spustí karetní hru Solitér.</source>
        <translation>Starts the card game Solitaire.</translation>
    </message>
    <message>
        <source>Hru Hledání min</source>
        <translation>Minesweeper</translation>
    </message>
    <message>
        <source>Spustí hru Hledání min.</source>
        <translation>Starts the game Minesweeper.</translation>
    </message>
    <message>
        <source>Tento podprogram 
spouští programy které 
by mohli být 
nainstalovány s OS MS 
WINDOWS.</source>
        <translation>This little program 
starts programs that 
may have come with 
MS WINDOWS.</translation>
    </message>
    <message>
        <source>Je možné, že některý z 
těchto programů nemusí 
jít spustit.Například 
proto, že nebyl 
nainstalován.</source>
        <translation>Some of these 
programs may not 
start, for example 
because they were 
never installed.</translation>
    </message>
    <message>
        <source>Kolbar</source>
        <translation>Kolbar</translation>
    </message>
    <message>
        <source>Spustit:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Nadpis nad tlačítky, která spouštějí programy.</source>
        <translation>Heading above the buttons that start programs.</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zavře okno Kolbar.</source>
        <translation>Closes the Kolbar window.</translation>
    </message>
    <message>
        <source>O Kolbaru</source>
        <translation>About Kolbar</translation>
    </message>
    <message>
        <source>Text o tom, co okno dělá a proč některý program nemusí jít spustit.</source>
        <translation>What this window does, and why a program may not start.</translation>
    </message>
</context>
<context>
    <name>ruk::LoadDialog</name>
    <message>
        <source>Otevřít uloženou hru</source>
        <translation>Open a Saved Game</translation>
    </message>
    <message>
        <source>Otevře uloženou hru.</source>
        <translation>Opens the saved game.</translation>
    </message>
    <message>
        <source>Nic nebude otevřeno a vrátíte se zpět do hry.</source>
        <translation>Nothing is opened and you go back to the game.</translation>
    </message>
    <message>
        <source>Zde zadej název souboru, který chcete otevřít.</source>
        <translation>Enter the name of the file to open here.</translation>
    </message>
    <message>
        <source>Načte hru ze souboru, jehož název je v poli Název souboru, a zavře okno.</source>
        <translation>Loads the game from the file named in the File name box and closes the window.</translation>
    </message>
    <message>
        <source>Zavře okno, nic se nenačte.</source>
        <translation>Closes the window; nothing is loaded.</translation>
    </message>
    <message>
        <source>Název souboru s uloženou hrou, která se má načíst.</source>
        <translation>The name of the file with the saved game to load.</translation>
    </message>
    <message>
        <source>Šipka doleva</source>
        <translation>Left arrow</translation>
    </message>
</context>
<context>
    <name>ruk::LoadErrorWindow</name>
    <message>
        <source>Nastala jakási chyba v načítání.</source>
        <translation>Something went wrong while loading.</translation>
    </message>
    <message>
        <source>Zpráva, že uloženou hru se nepodařilo načíst.</source>
        <translation>Message that the saved game could not be loaded.</translation>
    </message>
    <message>
        <source>Zavře zprávu a začne novou hru, rozehraná hra se ztratí.</source>
        <translation>Closes the message and starts a new game; the game in play is lost.</translation>
    </message>
    <message>
        <source>Blesk</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Obrázek ke zprávě o chybě, jen pro ozdobu.</source>
        <translation>Picture for the error message, for decoration only.</translation>
    </message>
</context>
<context>
    <name>ruk::MainWindow</name>
    <message>
        <source>Nový bonus: %1. %2</source>
        <translation>New bonus: %1. %2</translation>
    </message>
    <message>
        <source>%1 Po použití bonus zmizí.</source>
        <translation>%1 The bonus disappears once used.</translation>
    </message>
    <message>
        <source>Barva Bonus</source>
        <translation>Colour Bonus</translation>
    </message>
    <message>
        <source>Uni Picture Bonus</source>
        <translation>Uni Picture Bonus</translation>
    </message>
    <message>
        <source>Odebere z okna obrázek v pozadí, pozadí zčerná.</source>
        <translation>Takes the background picture away; the background turns black.</translation>
    </message>
    <message>
        <source>Obarví všechna písmena na desce zeleně.</source>
        <translation>Turns every letter on the board green.</translation>
    </message>
    <message>
        <source>B a r v a    B o n u s</source>
        <extracomment>&quot;Barva Bonus&quot; (colour bonus) with its letters spaced out for looks, on a button of its own beside five others that say it plainly; keep the spacing if the button has room.</extracomment>
        <translation>C o l o u r    B o n u s</translation>
    </message>
    <message>
        <source>Obarví všechna písmena na desce růžově.</source>
        <translation>Turns every letter on the board pink.</translation>
    </message>
    <message>
        <source>Obarví všechna písmena na desce bíle.</source>
        <translation>Turns every letter on the board white.</translation>
    </message>
    <message>
        <source>Obarví všechna písmena na desce červeně.</source>
        <translation>Turns every letter on the board red.</translation>
    </message>
    <message>
        <source>Obarví všechna písmena na desce azurově.</source>
        <translation>Turns every letter on the board cyan.</translation>
    </message>
    <message>
        <source>Super Bonus č.2</source>
        <translation>Super Bonus No.2</translation>
    </message>
    <message>
        <source>Obrátí 40 polí: spodní čtyři pole sloupce 5 a celé sloupce 6 až 9.</source>
        <translation>Flips 40 squares: the bottom four of column 5 and all of columns 6 to 9.</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Super Bonus</translation>
    </message>
    <message>
        <source>Obrátí 41 polí: celé sloupce 1 až 4 a horních pět polí sloupce 5.</source>
        <translation>Flips 41 squares: all of columns 1 to 4 and the top five of column 5.</translation>
    </message>
    <message>
        <source>Prémie</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>Obrátí všechna pole na desce.</source>
        <translation>Flips every square on the board.</translation>
    </message>
    <message>
        <source>Obrátit řádek %1</source>
        <translation>Flip row %1</translation>
    </message>
    <message>
        <source>Obrátit sloupec %1</source>
        <translation>Flip column %1</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku z levého horního rohu</source>
        <translation>Flip the diagonal from the top left corner</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku z pravého horního rohu</source>
        <translation>Flip the diagonal from the top right corner</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku z levého dolního rohu</source>
        <translation>Flip the diagonal from the bottom left corner</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku z pravého dolního rohu</source>
        <translation>Flip the diagonal from the bottom right corner</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku od sloupce %1, řádku %2 vpravo dolů</source>
        <translation>Flip the diagonal from column %1, row %2 down to the right</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku od sloupce %1, řádku %2 vlevo dolů</source>
        <translation>Flip the diagonal from column %1, row %2 down to the left</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku od sloupce %1, řádku %2 vpravo nahoru</source>
        <translation>Flip the diagonal from column %1, row %2 up to the right</translation>
    </message>
    <message>
        <source>Obrátit úhlopříčku od sloupce %1, řádku %2 vlevo nahoru</source>
        <translation>Flip the diagonal from column %1, row %2 up to the left</translation>
    </message>
    <message>
        <source>Změní X na O a O na X v celé řadě, kam ukazuje šipka.</source>
        <translation>Turns X into O and O into X along the whole line the arrow points to.</translation>
    </message>
    <message>
        <source>Obarví všechna písmena na desce purpurově.</source>
        <translation>Turns every letter on the board magenta.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Místo pro bonusy, nedá se stisknout. Získaný bonus se objeví jako tlačítko na tomto místě.</source>
        <translation>The place for bonuses; it cannot be pressed. A bonus you win shows up here as a button.</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Otevře okno s návodem, jak hrát.</source>
        <translation>Opens the window that tells how to play.</translation>
    </message>
    <message>
        <source>Hudba</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Otevře okno, kde vyberete skladbu, vypnete hudbu nebo spustíte ovládání hlasitosti.</source>
        <translation>Opens the window where you choose a track, turn the music off or start the volume control.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Zapíše současné body do tabulky hráčů, nejdřív se zeptá na vaše jméno. Hrát můžete dál.</source>
        <translation>Enters your score in the list of players, asking your name first. You can play on.</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Zeptá se, zda ukončit rozehranou hru a začít novou.</source>
        <translation>Asks whether to end the game in play and start a new one.</translation>
    </message>
    <message>
        <source>Chcete li začít hrát znovu, klikněte zde.</source>
        <translation>To start playing again, click here.</translation>
    </message>
    <message>
        <source>Načíst hru</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Otevře okno pro načtení uložené hry ze souboru.</source>
        <translation>Opens the window for loading a saved game from a file.</translation>
    </message>
    <message>
        <source>Uložit hru</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Otevře okno pro uložení rozehrané hry do souboru.</source>
        <translation>Opens the window for saving the game in play to a file.</translation>
    </message>
    <message>
        <source>Chcete li uložit rozehranou hru, klikněte sem.</source>
        <translation>To save the game in play, click here.</translation>
    </message>
    <message>
        <source>Hodiny</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Otevře okno s dnešním datem a přesným časem.</source>
        <translation>Opens the window with today&apos;s date and the exact time.</translation>
    </message>
    <message>
        <source>Kolbar</source>
        <translation>Kolbar</translation>
    </message>
    <message>
        <source>Otevře okno pro spouštění běžných programů systému.</source>
        <translation>Opens the window for starting the system&apos;s common programs.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Otevře okno s historií programu.</source>
        <translation>Opens the window with the program&apos;s history.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Otevře okno s informacemi o programu.</source>
        <translation>Opens the window about the program.</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zeptá se, zda ukončit hru i celý program.</source>
        <translation>Asks whether to end the game and the whole program.</translation>
    </message>
    <message>
        <source>N%1</source>
        <translation>N%1</translation>
    </message>
    <message>
        <source>Pole ve sloupci %1, řádku %2</source>
        <translation>Square in column %1, row %2</translation>
    </message>
    <message>
        <source>Mezisoučet při počítání X, schovaný pod tlačítky se šipkami.</source>
        <translation>Running total while the X marks are counted, hidden under the arrow buttons.</translation>
    </message>
    <message>
        <source>X .................</source>
        <extracomment>The X count&apos;s caption: the dots lead the eye to the number at its right.</extracomment>
        <translation>X .................</translation>
    </message>
    <message>
        <source>Popisek počtu X.</source>
        <translation>Caption of the X count.</translation>
    </message>
    <message>
        <source>Kolik polí na desce ukazuje X.</source>
        <translation>How many squares on the board show X.</translation>
    </message>
    <message>
        <source>O .................</source>
        <extracomment>The O count&apos;s caption: the dots lead the eye to the number at its right.</extracomment>
        <translation>O .................</translation>
    </message>
    <message>
        <source>Popisek počtu O.</source>
        <translation>Caption of the O count.</translation>
    </message>
    <message>
        <source>Kolik polí na desce neukazuje X.</source>
        <translation>How many squares on the board do not show X.</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Popisek bodů.</source>
        <translation>Caption of the score.</translation>
    </message>
    <message>
        <source>Počet X mínus počet O, nejméně však 1.</source>
        <translation>The number of X marks minus the number of O marks, but at least 1.</translation>
    </message>
    <message>
        <source>Blikající řádek o autorovi hry.</source>
        <translation>Blinking line about the game&apos;s author.</translation>
    </message>
    <message>
        <source>Skryté místo</source>
        <translation>Hidden spot</translation>
    </message>
    <message>
        <source>Neviditelné místo v pravém dolním rohu okna. Kliknutí na ně obrátí všechna pole na desce.</source>
        <translation>An invisible spot in the window&apos;s bottom right corner. Clicking it flips every square on the board.</translation>
    </message>
    <message>
        <source>Logo RUK</source>
        <translation>RUK logo</translation>
    </message>
    <message>
        <source>Název hry velkými žlutými písmeny, jen pro ozdobu.</source>
        <translation>The game&apos;s name in big yellow letters, for decoration only.</translation>
    </message>
    <message>
        <source>Modrý mramorový obrázek za hrací deskou, jen pro ozdobu.</source>
        <translation>Blue marble picture behind the board, for decoration only.</translation>
    </message>
    <message>
        <source>RUK verze 1.1</source>
        <translation>RUK version 1.1</translation>
    </message>
    <message>
        <source>Přehrávač hudby</source>
        <translation>Music player</translation>
    </message>
    <message>
        <source>Neviditelný přehrávač, který hraje hudbu ke hře.</source>
        <translation>Invisible player that plays the game&apos;s music.</translation>
    </message>
    <message>
        <source>Hru RUK napsal její autor v roce 1999</source>
        <translation>RUK was written by its author in 1999</translation>
    </message>
    <message>
        <source>Počet X</source>
        <translation>X count</translation>
    </message>
    <message>
        <source>Počet O</source>
        <translation>O count</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Nejvyšší dosažitelné skóre: %1</source>
        <translation>Best score within reach: %1</translation>
    </message>
    <message>
        <source>Skóre už je nejvyšší dosažitelné.</source>
        <translation>The score is already the best within reach.</translation>
    </message>
    <message>
        <source>Nápověda: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
</context>
<context>
    <name>ruk::MusicWindow</name>
    <message>
        <source>Skladba %1, hrát začne po stisku Ok.</source>
        <translation>Track %1; it starts playing when you press OK.</translation>
    </message>
    <message>
        <source>Hudba</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Výběr jedné ze čtyř skladeb.</source>
        <translation>Choice of one of four tracks.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Zaškrtnuté: po stisku Ok hudba nehraje.</source>
        <translation>Ticked: no music plays after you press OK.</translation>
    </message>
    <message>
        <source>Hlasitost</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Spustí ovládání hlasitosti systému.</source>
        <translation>Starts the system&apos;s volume control.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pustí vybranou skladbu od začátku, nebo hudbu vypne, je-li zaškrtnuto None.</source>
        <translation>Plays the chosen track from the start, or turns the music off if None is ticked.</translation>
    </message>
</context>
<context>
    <name>ruk::NameWindow</name>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Potvrdí jméno a uloží ho do databáze osob, které tuto hru někdy hráli.</source>
        <translation>Confirms the name and saves it in the list of everyone who has played this game.</translation>
    </message>
    <message>
        <source>Zapíše vaše body pod tímto jménem do tabulky hráčů a ukáže pět nejlepších.</source>
        <translation>Enters your score under this name in the list of players and shows the top five.</translation>
    </message>
    <message>
        <source>Zde zadej své jméno</source>
        <translation>Enter your name here</translation>
    </message>
    <message>
        <source>Jméno hráče</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Sem napište jméno, pod kterým se vaše body zapíšou.</source>
        <translation>Type the name to enter your score under.</translation>
    </message>
    <message>
        <source>Výzva k zadání jména.</source>
        <translation>Asks for your name.</translation>
    </message>
</context>
<context>
    <name>ruk::NewGameQuestion</name>
    <message>
        <source>Ukončí aktuální hru a můžete začít znovu.</source>
        <translation>Ends the current game so you can start again.</translation>
    </message>
    <message>
        <source>Zahodí rozehranou hru a začne novou od začátku.</source>
        <translation>Drops the game in play and starts a new one from the beginning.</translation>
    </message>
    <message>
        <source>Zavře otázku, rozehraná hra pokračuje.</source>
        <translation>Closes the question; the game in play goes on.</translation>
    </message>
    <message>
        <source>Chcete ukončit rozehranou hru a začít novou ?</source>
        <translation>End the game in play and start a new one?</translation>
    </message>
    <message>
        <source>Otázka, zda začít novou hru.</source>
        <translation>The question whether to start a new game.</translation>
    </message>
    <message>
        <source>Otazník nad hrací deskou</source>
        <translation>Question mark over a board</translation>
    </message>
</context>
<context>
    <name>ruk::Notice</name>
    <message>
        <source>Chyba:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Budiž</source>
        <extracomment>&quot;So be it&quot;: the only button of an error notice, an old-fashioned &quot;OK&quot;.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ruk::OthersWindow</name>
    <message>
        <source>Ostatní</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oukej !!</source>
        <extracomment>The &quot;Ok&quot; button&apos;s tooltip: &quot;Ok&quot; as it is said aloud, spelt the Czech way, cheerfully.</extracomment>
        <translation>Okey-dokey !!</translation>
    </message>
    <message>
        <source>Zavře okno s ostatními hráči.</source>
        <translation>Closes the window of other players.</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Další hráč z databáze.</source>
        <translation>The next player in the list.</translation>
    </message>
    <message>
        <source>Ukáže další jméno ze seznamu ostatních hráčů.</source>
        <translation>Shows the next name in the list of other players.</translation>
    </message>
    <message>
        <source>Pořadí jména, které se ukáže příště. Leží schované pod tlačítkem Ok.</source>
        <translation>Number of the name shown next. It lies hidden under the OK button.</translation>
    </message>
    <message>
        <source>Jméno hráče ze seznamu ostatních, nebo zpráva o chybě.</source>
        <translation>A player&apos;s name from the list of others, or an error message.</translation>
    </message>
    <message>
        <source>Chyba !!!!</source>
        <translation>Error !!!!</translation>
    </message>
</context>
<context>
    <name>ruk::Question</name>
    <message>
        <source>Dotaz:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vrátí vás zpět.</source>
        <translation>Takes you back.</translation>
    </message>
    <message>
        <source>Otázka</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Ikona</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Obrázek k otázce, jen pro ozdobu.</source>
        <translation>Picture for the question, for decoration only.</translation>
    </message>
</context>
<context>
    <name>ruk::QuitQuestion</name>
    <message>
        <source>Konec programu.       (N%1)</source>
        <translation>Quit the program.       (N%1)</translation>
    </message>
    <message>
        <source>Ihned ukončí hru i celý program, nic se neuloží.</source>
        <translation>Ends the game and the whole program at once; nothing is saved.</translation>
    </message>
    <message>
        <source>Zavře otázku, program běží dál.</source>
        <translation>Closes the question; the program goes on.</translation>
    </message>
    <message>
        <source>Chcete ukončit rozehranou hru a ukončit i celý program ?</source>
        <translation>End the game in play and quit the whole program?</translation>
    </message>
    <message>
        <source>Otázka, zda ukončit program.</source>
        <translation>The question whether to quit the program.</translation>
    </message>
    <message>
        <source>Otazník u dveří</source>
        <translation>Question mark by a door</translation>
    </message>
    <message>
        <source>é</source>
        <extracomment>The one letter a long cry of &quot;No&quot; repeats: &quot;Néééé&quot; in Czech, &quot;Noooo&quot; in English.</extracomment>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>ruk::SaveDialog</name>
    <message>
        <source>Uložit jako</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Uloží rozehranou hru.</source>
        <translation>Saves the game in play.</translation>
    </message>
    <message>
        <source>Nic nebude uloženo a vrátíte se zpět do hry.</source>
        <translation>Nothing is saved and you go back to the game.</translation>
    </message>
    <message>
        <source>Zde zadej název souboru, do kterého bude uložena hra.</source>
        <translation>Enter the name of the file to save the game to here.</translation>
    </message>
    <message>
        <source>Zadej i příponus SAV !!!</source>
        <translation>Add the extension SAV too !!!</translation>
    </message>
    <message>
        <source>Uloží rozehranou hru do souboru, jehož název je v poli Název souboru, a zavře okno.</source>
        <translation>Saves the game in play to the file named in the File name box and closes the window.</translation>
    </message>
    <message>
        <source>Zavře okno, nic se neuloží.</source>
        <translation>Closes the window; nothing is saved.</translation>
    </message>
    <message>
        <source>Název souboru, do kterého se hra uloží, i s příponou .sav.</source>
        <translation>The name of the file to save the game to, with the extension .sav.</translation>
    </message>
    <message>
        <source>Disketa</source>
        <translation>Floppy disk</translation>
    </message>
</context>
<context>
    <name>ruk::TopFiveWindow</name>
    <message>
        <source>Pořadí</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Pořadí v tabulce.</source>
        <translation>Place in the table.</translation>
    </message>
    <message>
        <source>Jméno hráče</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Jméno hráče na %1. místě.</source>
        <translation>Name of the player in place %1.</translation>
    </message>
    <message>
        <source>Body hráče na %1. místě.</source>
        <translation>Score of the player in place %1.</translation>
    </message>
    <message>
        <source>Tabulka 5 nejlepších:</source>
        <translation>Top 5 players:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok.... Co dodat ???</source>
        <translation>OK.... What more is there to say ???</translation>
    </message>
    <message>
        <source>Zavře tabulku nejlepších.</source>
        <translation>Closes the table of the best.</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Otevře okno se jmény hráčů, kteří se mezi pět nejlepších nedostali.</source>
        <translation>Opens the window with the names of players who did not make the top five.</translation>
    </message>
    <message>
        <source>Blahopřejeme 5 nejlepším.</source>
        <translation>Congratulations to the top 5.</translation>
    </message>
    <message>
        <source>Text - Blahopřejeme 5 nejlepším</source>
        <translation>Text - Congratulations to the top 5</translation>
    </message>
    <message>
        <source>Blahopřání pěti nejlepším hráčům.</source>
        <translation>Congratulations to the five best players.</translation>
    </message>
    <message>
        <source>Blahopřejeme 5 nejlepším !!!</source>
        <translation>Congratulations to the top 5 !!!</translation>
    </message>
    <message>
        <source>Zlatý pohár</source>
        <translation>Golden cup</translation>
    </message>
    <message>
        <source>Obrázek k blahopřání, jen pro ozdobu.</source>
        <translation>Picture for the congratulations, for decoration only.</translation>
    </message>
</context>
</TS>
