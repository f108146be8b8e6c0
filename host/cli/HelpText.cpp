#include "host/cli/HelpText.h"

namespace schedules::host {

QString HelpText()
{
    return QStringLiteral(R"(schedhost: shows equipment schedules.

  schedhost [PROJECT] [options]          opens a window on a project, or on your copy of the sample project
  schedhost new PROJECT [--empty|--sample]
                                         makes a project with categories, data items and templates
  schedhost import PROJECT FILE.csv...   imports tables of tags and their values, each as a whole or not at all
  schedhost list PROJECT [--category NAME] [--json]
                                         prints the categories, or the tags of one
  schedhost schedule PROJECT --category NAME [options]
                                         writes a schedule as a picture, PDF, workbook, web page or text
  schedhost get PROJECT TAG [ITEM] [--json]
                                         prints the values of a tag, or one
  schedhost set PROJECT TAG ITEM VALUE   stores a value

A PROJECT is a file (NAME.schedules) or postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE. An ITEM is named by its
location, such as PUMPS/Design/Flow, or by its name alone when that is enough. For tables and templates in files:

  schedhost FILE.xml [options]           opens a window on a schedule
  schedhost options [FOLDER --list FILE --categories FILE] [options]
                                         opens the options editor on templates, or on your copy of the samples
  schedhost dump FILE.xml [options]      prints the grid as JSON
  schedhost render FILE.xml... [options] writes it as a picture, PDF, workbook, web page or text
  schedhost template FILE.xml            prints a template as it is saved
  schedhost catalogue LIST.xml CATEGORIES.xml FOLDER
                                         prints the templates that a host lists as JSON
  schedhost find PATTERN                 prints the files that match, such as 'templates/*.xml', as JSON

Options; template, catalogue and find take the language only, options the last three:
  --view schedule|selector   which view loads the file (schedule)
  --select-all               selector view: every check box starts ticked
  --messages FILE            appends each message between tool and host to a file, one XML line each
  --language en|de|fr        language of the tool and of messages (en)
  --palette desktop|light|dark
                             colours (desktop); dump shows none
  -h, --help                 this text
  -v, --version              the version

For schedule, beside --transpose and the outputs below (--png FILE to --html FILE, --title, --paper, --plain-print):
  --category NAME            whose schedule
  --tags TAG[,TAG...]        of these tags in this order (all)
  --template NAME            with this template, by its name or its file (that which the category's schedule uses)

For new:
  --empty                    without categories, data items and templates
  --sample                   with the tags of the sample

For render, what is written; without any of these a picture named after the file, in the current folder:
  --png FILE                 a picture of the view
  --pdf FILE                 the schedule as Print prints it
  --xls FILE                 an Excel 97 workbook
  --xlsx FILE                an Office Open XML workbook
  --csv FILE                 comma-separated values (UTF-8)
  --html FILE                a web page
  --out FOLDER               every output, named after its file, in this folder; for several files
  --as FORMAT[,FORMAT...]    which outputs these are, of png, pdf, xls, xlsx, csv, html (png)
  --title TEXT               a heading above the picture
  --paper A4|A3|A2|A1|A0|A5|Letter|Legal|Tabloid
                             the sheet of the PDF (A4)
  --plain-print              the PDF is neither turned nor scaled to have all columns on a page

For options, which reads and writes the templates of FOLDER, and writes the list of templates:
  --list FILE                the list of the templates; --categories FILE that of their categories
  --current FILENAME         the template that the schedule uses
  --select TEMPLATE_FILE     which template is chosen, by the name of its file (the one that the schedule uses)
  --group NAME               which of its groups is selected; --item NAME which data item of that group
  --right-to-left            the layout of right-to-left languages
  --png FILE                 opens no window, but draws a picture of the editor

For dump and render, done after loading in this order; columns and rows are numbered as dump prints them:
  --transpose                exchanges rows and columns
  --edit COLUMN,ROW=TEXT     schedule view: edits a cell; may be repeated. A check box takes 1 or 0
  --tick TAG                 selector view: ticks a tag; may be repeated
  --sort COLUMN[:desc]       sorts the rows as they are shown
  --continue                 selector view: presses Continue
  --save FILE                schedule view: presses Save, and writes what the view hands over

The window saves into the file that it shows; dump and render never change it.

Exit codes: 0 done, 1 a file could not be loaded or written, or the view did not allow it, 2 wrong usage, 3 somebody
else has stored another value at the same moment (set). When render fails with one file or output, it goes on with the
others. catalogue lists templates whose files cannot be read, too; what is reported of them goes to standard error.
)");
}

} // namespace schedules::host
