program Ledger(input, output);

(*****************************************************************)
(*                                                               *)
(*  LEDGER -- the nightly run of the accounts receivable system  *)
(*                                                               *)
(*  Input, in three sections each closed by a line "END":        *)
(*    the run header: the run date (YYYYMMDD) and the title;     *)
(*    the customer master, one customer to a line, in the order  *)
(*      of the customer numbers;                                 *)
(*    the day's transactions, in any order.                      *)
(*                                                               *)
(*  Steps:                                                       *)
(*    1  load the master into the old master file                *)
(*    2  edit the transactions into the transaction file; the    *)
(*       rejected ones go to the exceptions file                 *)
(*    3  sort the transaction file by customer, date and         *)
(*       sequence: runs of RunLength records sorted in store,    *)
(*       then a balanced two-way merge of natural runs over      *)
(*       four work files                                         *)
(*    4  update: the sorted transactions matched against the    *)
(*       old master give the new master and the statement        *)
(*       report, with a page break every PageLength lines        *)
(*    5  the summary: totals by region and by kind, the          *)
(*       exceptions, the control totals                          *)
(*    6  the new master listed from its file                     *)
(*                                                               *)
(*  Amounts are held in cents.                                   *)
(*                                                               *)
(*****************************************************************)

const
  NameLength = 20;
  ItemLength = 6;
  RefLength = 8;
  NoteLength = 20;
  TitleLength = 40;
  RunLength = 7;             (* records sorted in store at a time  *)
  PageLength = 48;           (* lines of a page before its footer  *)
  MaxWork = 4;
  CustomerWidth = 6;         (* digits of a customer number        *)

type
  NameText = packed array [1..NameLength] of char;
  ItemText = packed array [1..ItemLength] of char;
  RefText = packed array [1..RefLength] of char;
  NoteText = packed array [1..NoteLength] of char;
  TitleText = packed array [1..TitleLength] of char;

  Region = (North, South, East, West, Export);
  Flag = (CreditHold, TaxExempt, Overdue, NewAccount, Closed);
  FlagSet = set of Flag;
  TransKind = (Sale, Payment, Refund, Adjustment, Opening);
  KindSet = set of TransKind;
  PayMethod = (Cash, Cheque, Card, Transfer);
  ReturnReason = (Damaged, WrongItem, Late, Unwanted);
  ReasonSet = set of ReturnReason;

  Money = integer;           (* cents *)
  DateNumber = integer;      (* YYYYMMDD *)

  Customer = record
    Number: integer;
    Name: NameText;
    Area: Region;
    Limit: Money;
    Balance: Money;
    LastPayment: DateNumber;
    YearSales: Money;
    Flags: FlagSet
  end;

  Transaction = record
    Cust: integer;
    Date: DateNumber;
    Seq: integer;
    case Kind: TransKind of
      Sale, Refund:
        (Item: ItemText;
         Quantity: integer;
         UnitPrice: Money;
         Why: ReasonSet);
      Payment:
        (Amount: Money;
         Method: PayMethod;
         Reference: RefText);
      Adjustment:
        (Delta: Money;
         Note: NoteText);
      Opening:
        (NewName: NameText;
         NewArea: Region;
         NewLimit: Money;
         NewFlags: FlagSet)
  end;

  CustomerFile = file of Customer;
  TransFile = file of Transaction;
  WorkIndex = 1..MaxWork;

var
  OldMaster, NewMaster: CustomerFile;
  Trans: TransFile;
  Work: array [WorkIndex] of TransFile;
  WorkCount: array [WorkIndex] of integer;
  Exceptions: text;
  ExceptionCount: integer;

  RunDate: DateNumber;
  RunTitle: TitleText;

  (* the report *)
  PageNumber, LineOnPage: integer;
  PageDebits, PageCredits: Money;

  (* totals and control counts *)
  RegionSales, RegionBalance: array [Region] of Money;
  RegionCustomers: array [Region] of integer;
  KindCount: array [TransKind] of integer;
  KindAmount: array [TransKind] of Money;
  MastersIn, MastersOut, TransIn, TransAccepted, TransApplied: integer;
  HashIn, HashOut: integer;
  TotalDebits, TotalCredits: Money;
  InitialRuns, MergePasses: integer;
  FlagCount: array [Flag] of integer;

  LineNumber: integer;       (* of the input, for the exceptions *)

(*****************************************************************)
(*  Text helpers                                                 *)
(*****************************************************************)

procedure SkipBlanks;
begin
  while not eoln(input) and (input^ = ' ') do get(input)
end;

(* The next field of the line: characters up to a blank, or, when
   the field begins with a quote, up to the closing quote. *)
procedure ReadField(var Field: NameText; var Length: integer);
var Quoted: boolean;
  K: integer;
begin
  for K := 1 to NameLength do Field[K] := ' ';
  Length := 0;
  SkipBlanks;
  Quoted := false;
  if not eoln(input) then
    if input^ = '"' then
    begin
      Quoted := true;
      get(input)
    end;
  while not eoln(input) and
        ((Quoted and (input^ <> '"')) or (not Quoted and (input^ <> ' '))) do
  begin
    if Length < NameLength then
    begin
      Length := Length + 1;
      Field[Length] := input^
    end;
    get(input)
  end;
  if Quoted and not eoln(input) then get(input)
end;

function ReadNumber(var Ok: boolean): integer;
var Value: integer;
  Negative, Any: boolean;
begin
  SkipBlanks;
  Negative := false;
  Any := false;
  Value := 0;
  if not eoln(input) then
    if input^ = '-' then
    begin
      Negative := true;
      get(input)
    end;
  while not eoln(input) and (input^ in ['0'..'9']) do
  begin
    Value := Value * 10 + (ord(input^) - ord('0'));
    Any := true;
    get(input)
  end;
  (* an amount may have its cents after a point *)
  if not eoln(input) then
    if input^ = '.' then
    begin
      get(input);
      if eoln(input) then Ok := false
      else if not (input^ in ['0'..'9']) then Ok := false
      else
      begin
        Value := Value * 10 + (ord(input^) - ord('0'));
        get(input);
        if eoln(input) then Ok := false
        else if not (input^ in ['0'..'9']) then Ok := false
        else
        begin
          Value := Value * 10 + (ord(input^) - ord('0'));
          get(input)
        end
      end
    end;
  if not Any then Ok := false;
  if not eoln(input) then
    if input^ <> ' ' then Ok := false;
  if Negative then ReadNumber := -Value else ReadNumber := Value
end;

function Same(var A: NameText; B: NameText): boolean;
begin
  Same := A = B
end;

procedure Pad(var Field: NameText; var Into: packed array [Lo..Hi: integer] of char);
var K: integer;
begin
  for K := Lo to Hi do
    if K - Lo + 1 <= NameLength then Into[K] := Field[K - Lo + 1]
    else Into[K] := ' '
end;

procedure WriteText(var F: text; var T: packed array [Lo..Hi: integer] of char; Width: integer);
var K, Last: integer;
begin
  Last := Hi;
  while (Last >= Lo) and (T[Last] = ' ') do Last := Last - 1;
  for K := Lo to Last do write(F, T[K]);
  if Width > Last - Lo + 1 then write(F, ' ': Width - (Last - Lo + 1))
end;

(* An amount as 12,345.67, right-aligned in Width places, with CR
   after it when it is negative. *)
procedure WriteMoney(var F: text; Cents: Money; Width: integer);
const Room = 24;
var Digits: packed array [1..Room] of char;
  N, K, Group: integer;
  Negative: boolean;
begin
  Negative := Cents < 0;
  if Negative then Cents := -Cents;
  N := 0;
  (* built from the right *)
  for K := 1 to 2 do
  begin
    N := N + 1;
    Digits[N] := chr(ord('0') + Cents mod 10);
    Cents := Cents div 10
  end;
  N := N + 1;
  Digits[N] := '.';
  Group := 0;
  repeat
    if Group = 3 then
    begin
      N := N + 1;
      Digits[N] := ',';
      Group := 0
    end;
    N := N + 1;
    Digits[N] := chr(ord('0') + Cents mod 10);
    Cents := Cents div 10;
    Group := Group + 1
  until Cents = 0;
  if Negative then K := N + 2 else K := N;
  if Width > K then write(F, ' ': Width - K);
  for K := N downto 1 do write(F, Digits[K]);
  if Negative then write(F, 'CR')
end;

procedure WriteDate(var F: text; D: DateNumber);
begin
  write(F, D mod 100 div 10: 1, D mod 10: 1, '.', D div 100 mod 100 div 10: 1,
    D div 100 mod 10: 1, '.', D div 10000: 4)
end;

function ValidDate(D: DateNumber): boolean;
var Y, M, Day, Last: integer;
begin
  Y := D div 10000;
  M := D div 100 mod 100;
  Day := D mod 100;
  if (Y < 1900) or (Y > 2099) or (M < 1) or (M > 12) or (Day < 1) then ValidDate := false
  else
  begin
    case M of
      1, 3, 5, 7, 8, 10, 12: Last := 31;
      4, 6, 9, 11: Last := 30;
      2: if (Y mod 4 = 0) and ((Y mod 100 <> 0) or (Y mod 400 = 0)) then Last := 29
         else Last := 28
    end;
    ValidDate := Day <= Last
  end
end;

(* The number of the day, counted from a day long past, so that the
   difference of two is the days between them. *)
function DayNumber(D: DateNumber): integer;
var Y, M, Day: integer;
begin
  Y := D div 10000;
  M := D div 100 mod 100;
  Day := D mod 100;
  if M <= 2 then
  begin
    Y := Y - 1;
    M := M + 12
  end;
  DayNumber := 365 * Y + Y div 4 - Y div 100 + Y div 400 + (153 * (M - 3) + 2) div 5 + Day
end;

procedure WriteRegion(var F: text; R: Region);
begin
  case R of
    North: write(F, 'NORTH ');
    South: write(F, 'SOUTH ');
    East: write(F, 'EAST  ');
    West: write(F, 'WEST  ');
    Export: write(F, 'EXPORT')
  end
end;

procedure WriteKind(var F: text; K: TransKind);
begin
  case K of
    Sale: write(F, 'SALE      ');
    Payment: write(F, 'PAYMENT   ');
    Refund: write(F, 'REFUND    ');
    Adjustment: write(F, 'ADJUSTMENT');
    Opening: write(F, 'OPENING   ')
  end
end;

procedure WriteFlags(var F: text; S: FlagSet);
var G: Flag;
  Any: boolean;
begin
  Any := false;
  for G := CreditHold to Closed do
    if G in S then
    begin
      if Any then write(F, ',');
      case G of
        CreditHold: write(F, 'HOLD');
        TaxExempt: write(F, 'EXEMPT');
        Overdue: write(F, 'OVERDUE');
        NewAccount: write(F, 'NEW');
        Closed: write(F, 'CLOSED')
      end;
      Any := true
    end;
  if not Any then write(F, '-')
end;

(* Tax on a sale: the rate of the region, none for the exempt. *)
function Tax(Amount: Money; Area: Region; Flags: FlagSet): Money;
var Rate: real;
begin
  if TaxExempt in Flags then Rate := 0.0
  else
    case Area of
      North: Rate := 0.075;
      South: Rate := 0.0625;
      East: Rate := 0.08;
      West: Rate := 0.0725;
      Export: Rate := 0.0
    end;
  Tax := round(Amount * Rate)
end;

(*****************************************************************)
(*  Exceptions                                                   *)
(*****************************************************************)

procedure Reject(Reason: NoteText);
begin
  ExceptionCount := ExceptionCount + 1;
  write(Exceptions, ExceptionCount: 4, '  LINE', LineNumber: 4, '  ');
  WriteText(Exceptions, Reason, 0);
  writeln(Exceptions)
end;

procedure RejectCustomer(Reason: NoteText; Cust: integer);
begin
  ExceptionCount := ExceptionCount + 1;
  write(Exceptions, ExceptionCount: 4, '  CUSTOMER', Cust: CustomerWidth + 1, '  ');
  WriteText(Exceptions, Reason, 0);
  writeln(Exceptions)
end;

(*****************************************************************)
(*  Step 1: the master file                                      *)
(*****************************************************************)

function ReadRegion(var Ok: boolean): Region;
var Field: NameText;
  L: integer;
begin
  ReadField(Field, L);
  ReadRegion := North;
  if Same(Field, 'NORTH               ') then ReadRegion := North
  else if Same(Field, 'SOUTH               ') then ReadRegion := South
  else if Same(Field, 'EAST                ') then ReadRegion := East
  else if Same(Field, 'WEST                ') then ReadRegion := West
  else if Same(Field, 'EXPORT              ') then ReadRegion := Export
  else Ok := false
end;

(* flags as letters: H hold, X exempt, O overdue, N new, C closed,
   or - for none *)
procedure ReadFlags(var S: FlagSet; var Ok: boolean);
var Field: NameText;
  L, K: integer;
begin
  ReadField(Field, L);
  S := [];
  for K := 1 to L do
    if not (Field[K] in ['H', 'X', 'O', 'N', 'C', '-']) then Ok := false
    else
      case Field[K] of
        'H': S := S + [CreditHold];
        'X': S := S + [TaxExempt];
        'O': S := S + [Overdue];
        'N': S := S + [NewAccount];
        'C': S := S + [Closed];
        '-': ;
      end
end;

function AtEnd: boolean;
var Field: NameText;
  L: integer;
begin
  SkipBlanks;
  AtEnd := false;
  if not eoln(input) then
    if input^ = 'E' then
    begin
      ReadField(Field, L);
      AtEnd := Same(Field, 'END                 ')
    end
end;

procedure LoadMaster;
var C: Customer;
  Ok, Done: boolean;
  Previous, L: integer;
begin
  rewrite(OldMaster);
  Previous := 0;
  Done := false;
  while not Done and not eof(input) do
  begin
    LineNumber := LineNumber + 1;
    if AtEnd then Done := true
    else
    begin
      Ok := true;
      with C do
      begin
        Number := ReadNumber(Ok);
        ReadField(Name, L);
        Area := ReadRegion(Ok);
        Limit := ReadNumber(Ok);
        Balance := ReadNumber(Ok);
        LastPayment := ReadNumber(Ok);
        YearSales := ReadNumber(Ok);
        ReadFlags(Flags, Ok);
        if Ok then
          if not ValidDate(LastPayment) then Ok := false;
        if not Ok then Reject('BAD MASTER RECORD   ')
        else if Number <= Previous then Reject('MASTER OUT OF ORDER ')
        else
        begin
          OldMaster^ := C;
          put(OldMaster);
          MastersIn := MastersIn + 1;
          HashIn := (HashIn + Number) mod 1000000;
          Previous := Number
        end
      end
    end;
    readln
  end
end;

(*****************************************************************)
(*  Step 2: the transactions edited                              *)
(*****************************************************************)

procedure EditTransactions;
var T: Transaction;
  Code: char;
  Ok, Done: boolean;
  Field: NameText;
  L, K: integer;
begin
  rewrite(Trans);
  Done := false;
  while not Done and not eof(input) do
  begin
    LineNumber := LineNumber + 1;
    if AtEnd then Done := true
    else
    begin
      TransIn := TransIn + 1;
      Ok := true;
      SkipBlanks;
      Code := input^;
      get(input);
      with T do
      begin
        if not (Code in ['S', 'P', 'R', 'A', 'O']) then Ok := false
        else
          case Code of
            'S': Kind := Sale;
            'P': Kind := Payment;
            'R': Kind := Refund;
            'A': Kind := Adjustment;
            'O': Kind := Opening
          end;
        if not Ok then Reject('UNKNOWN TRANSACTION ')
        else
        begin
          Cust := ReadNumber(Ok);
          Date := ReadNumber(Ok);
          Seq := TransIn;
          case Kind of
            Sale, Refund:
              begin
                ReadField(Field, L);
                for K := 1 to ItemLength do Item[K] := Field[K];
                Quantity := ReadNumber(Ok);
                UnitPrice := ReadNumber(Ok);
                Why := [];
                if Kind = Refund then
                begin
                  ReadField(Field, L);
                  for K := 1 to L do
                    if Field[K] = 'D' then Why := Why + [Damaged]
                    else if Field[K] = 'W' then Why := Why + [WrongItem]
                    else if Field[K] = 'L' then Why := Why + [Late]
                    else if Field[K] = 'U' then Why := Why + [Unwanted]
                    else Ok := false;
                  if Why = [] then Ok := false
                end;
                if Ok and ((Quantity <= 0) or (UnitPrice <= 0)) then Ok := false
              end;
            Payment:
              begin
                Amount := ReadNumber(Ok);
                ReadField(Field, L);
                if Field[1] = 'C' then
                  if Field[2] = 'A' then Method := Cash else Method := Cheque
                else if Field[1] = 'K' then Method := Card
                else if Field[1] = 'T' then Method := Transfer
                else Ok := false;
                ReadField(Field, L);
                for K := 1 to RefLength do Reference[K] := Field[K];
                if Ok and (Amount <= 0) then Ok := false
              end;
            Adjustment:
              begin
                Delta := ReadNumber(Ok);
                ReadField(Field, L);
                Pad(Field, Note)
              end;
            Opening:
              begin
                ReadField(NewName, L);
                NewArea := ReadRegion(Ok);
                NewLimit := ReadNumber(Ok);
                ReadFlags(NewFlags, Ok);
                NewFlags := NewFlags + [NewAccount]
              end
          end;
          if Ok then
            if not ValidDate(Date) then Ok := false
            else if Date > RunDate then Ok := false;
          if not Ok then Reject('BAD TRANSACTION     ')
          else
          begin
            Trans^ := T;
            put(Trans);
            TransAccepted := TransAccepted + 1
          end
        end
      end
    end;
    readln
  end
end;

(*****************************************************************)
(*  Step 3: the sort                                             *)
(*****************************************************************)

function Before(var A, B: Transaction): boolean;
begin
  if A.Cust <> B.Cust then Before := A.Cust < B.Cust
  else if A.Date <> B.Date then Before := A.Date < B.Date
  else Before := A.Seq < B.Seq
end;

(* Runs of RunLength records, each sorted by insertion in store, are
   written to work files 1 and 2 in turn. *)
procedure MakeRuns;
var Block: array [1..RunLength] of Transaction;
  N, I, J, Target: integer;
  T: Transaction;
begin
  rewrite(Work[1]);
  rewrite(Work[2]);
  WorkCount[1] := 0;
  WorkCount[2] := 0;
  InitialRuns := 0;
  Target := 1;
  if TransAccepted > 0 then
  begin
    reset(Trans);
    while not eof(Trans) do
    begin
      N := 0;
      while (N < RunLength) and not eof(Trans) do
      begin
        N := N + 1;
        Block[N] := Trans^;
        get(Trans);
        (* insertion of the new record among those before it *)
        T := Block[N];
        J := N - 1;
        while J >= 1 do
          if Before(T, Block[J]) then
          begin
            Block[J + 1] := Block[J];
            J := J - 1
          end
          else
          begin
            Block[J + 1] := T;
            J := -1
          end;
        if J = 0 then Block[1] := T
      end;
      for I := 1 to N do
      begin
        Work[Target]^ := Block[I];
        put(Work[Target])
      end;
      WorkCount[Target] := WorkCount[Target] + N;
      InitialRuns := InitialRuns + 1;
      Target := 3 - Target
    end
  end
end;

(* Copies one record from the file From to the file Into; EndOfRun
   tells whether the run in From ends with it. *)
procedure CopyRecord(var From, Into: TransFile; var Left: integer;
  var EndOfRun: boolean);
var Last: Transaction;
begin
  Last := From^;
  Into^ := Last;
  put(Into);
  get(From);
  Left := Left - 1;
  if Left = 0 then EndOfRun := true
  else EndOfRun := Before(From^, Last)
end;

(* One pass: the natural runs of files A and B merged, the merged runs
   going to C and D in turn; Runs is the number made. *)
procedure MergePass(A, B, C, D: WorkIndex; var Runs: integer);
var LeftA, LeftB, Target: integer;
  EndA, EndB: boolean;
begin
  LeftA := WorkCount[A];
  LeftB := WorkCount[B];
  if LeftA > 0 then reset(Work[A]);
  if LeftB > 0 then reset(Work[B]);
  rewrite(Work[C]);
  rewrite(Work[D]);
  WorkCount[C] := 0;
  WorkCount[D] := 0;
  Target := C;
  Runs := 0;
  while (LeftA > 0) or (LeftB > 0) do
  begin
    EndA := LeftA = 0;
    EndB := LeftB = 0;
    (* one run from each, merged *)
    while not EndA and not EndB do
    begin
      WorkCount[Target] := WorkCount[Target] + 1;
      if Before(Work[B]^, Work[A]^) then
        CopyRecord(Work[B], Work[Target], LeftB, EndB)
      else
        CopyRecord(Work[A], Work[Target], LeftA, EndA)
    end;
    while not EndA do
    begin
      WorkCount[Target] := WorkCount[Target] + 1;
      CopyRecord(Work[A], Work[Target], LeftA, EndA)
    end;
    while not EndB do
    begin
      WorkCount[Target] := WorkCount[Target] + 1;
      CopyRecord(Work[B], Work[Target], LeftB, EndB)
    end;
    Runs := Runs + 1;
    if Target = C then Target := D else Target := C
  end
end;

(* The sorted transactions end in Trans. *)
procedure SortTransactions;
var Runs, A, K: integer;
begin
  MakeRuns;
  MergePasses := 0;
  Runs := InitialRuns;
  A := 1;
  while Runs > 1 do
  begin
    MergePasses := MergePasses + 1;
    if A = 1 then MergePass(1, 2, 3, 4, Runs)
    else MergePass(3, 4, 1, 2, Runs);
    A := 4 - A
  end;
  (* the one run is in the first file of the last pair written *)
  rewrite(Trans);
  if WorkCount[A] > 0 then
  begin
    reset(Work[A]);
    for K := 1 to WorkCount[A] do
    begin
      Trans^ := Work[A]^;
      put(Trans);
      get(Work[A])
    end
  end
end;

(*****************************************************************)
(*  Step 4: the update and the statements                        *)
(*****************************************************************)

procedure PageHeading;
begin
  PageNumber := PageNumber + 1;
  if PageNumber > 1 then page(output);
  write('ACCOUNTS RECEIVABLE   ');
  WriteText(output, RunTitle, TitleLength);
  write('  RUN ');
  WriteDate(output, RunDate);
  writeln('   PAGE', PageNumber: 4);
  writeln;
  writeln('CUSTOMER  DATE        TRANSACTION  DETAIL', ' ': 27, 'DEBIT', ' ': 8, 'CREDIT', ' ': 7, 'BALANCE');
  writeln('--------  ----------  -----------  ------------------------  ------------  ------------  ------------');
  LineOnPage := 4;
  PageDebits := 0;
  PageCredits := 0
end;

procedure PageFooting(Last: boolean);
begin
  writeln(' ': 61, '------------  ------------');
  write(' ': 35, 'PAGE TOTALS', ' ': 15);
  WriteMoney(output, PageDebits, 12);
  write('  ');
  WriteMoney(output, PageCredits, 12);
  writeln;
  if not Last then writeln('                                   CONTINUED')
end;

(* Room for Lines more lines on the page, else a new page. *)
procedure Need(Lines: integer);
begin
  if LineOnPage + Lines > PageLength then
  begin
    PageFooting(false);
    PageHeading
  end
end;

procedure Line;
begin
  writeln;
  LineOnPage := LineOnPage + 1
end;

procedure PostLine(var C: Customer; var T: Transaction; Debit, Credit: Money);
var K: integer;
begin
  Need(1);
  write(' ': 10);
  WriteDate(output, T.Date);
  write('  ');
  WriteKind(output, T.Kind);
  write('   ');
  case T.Kind of
    Sale, Refund:
      begin
        for K := 1 to ItemLength do write(T.Item[K]);
        write(T.Quantity: 4, ' AT ');
        WriteMoney(output, T.UnitPrice, 6);
        if T.Kind = Refund then
        begin
          if Damaged in T.Why then write('D') else write(' ');
          if WrongItem in T.Why then write('W') else write(' ');
          if Late in T.Why then write('L') else write(' ');
          if Unwanted in T.Why then write('U') else write(' ')
        end
        else
          write('    ')
      end;
    Payment:
      begin
        case T.Method of
          Cash: write('CASH     ');
          Cheque: write('CHEQUE   ');
          Card: write('CARD     ');
          Transfer: write('TRANSFER ')
        end;
        for K := 1 to RefLength do write(T.Reference[K]);
        write(' ': 7)
      end;
    Adjustment: WriteText(output, T.Note, NoteLength + 4);
    Opening: write('NEW ACCOUNT', ' ': 13)
  end;
  write('  ');
  if Debit <> 0 then WriteMoney(output, Debit, 12) else write(' ': 12);
  write('  ');
  if Credit <> 0 then WriteMoney(output, Credit, 12) else write(' ': 12);
  write('  ');
  WriteMoney(output, C.Balance, 12);
  Line;
  PageDebits := PageDebits + Debit;
  PageCredits := PageCredits + Credit;
  TotalDebits := TotalDebits + Debit;
  TotalCredits := TotalCredits + Credit
end;

procedure TaxLine(var C: Customer; Amount: Money);
begin
  Need(1);
  write(' ': 35, 'TAX', ' ': 23);
  if Amount >= 0 then
  begin
    WriteMoney(output, Amount, 12);
    write(' ': 14);
    PageDebits := PageDebits + Amount;
    TotalDebits := TotalDebits + Amount
  end
  else
  begin
    write(' ': 14);
    WriteMoney(output, -Amount, 12);
    PageCredits := PageCredits - Amount;
    TotalCredits := TotalCredits - Amount
  end;
  write('  ');
  WriteMoney(output, C.Balance, 12);
  Line
end;

(* The transaction T applied to the customer C. *)
procedure Apply(var C: Customer; var T: Transaction);
var Gross, TaxAmount: Money;
begin
  TransApplied := TransApplied + 1;
  KindCount[T.Kind] := KindCount[T.Kind] + 1;
  case T.Kind of
    Sale:
      begin
        Gross := T.Quantity * T.UnitPrice;
        TaxAmount := Tax(Gross, C.Area, C.Flags);
        C.Balance := C.Balance + Gross;
        C.YearSales := C.YearSales + Gross;
        RegionSales[C.Area] := RegionSales[C.Area] + Gross;
        KindAmount[Sale] := KindAmount[Sale] + Gross;
        PostLine(C, T, Gross, 0);
        if TaxAmount <> 0 then
        begin
          C.Balance := C.Balance + TaxAmount;
          TaxLine(C, TaxAmount)
        end
      end;
    Refund:
      begin
        Gross := T.Quantity * T.UnitPrice;
        TaxAmount := Tax(Gross, C.Area, C.Flags);
        C.Balance := C.Balance - Gross;
        C.YearSales := C.YearSales - Gross;
        RegionSales[C.Area] := RegionSales[C.Area] - Gross;
        KindAmount[Refund] := KindAmount[Refund] + Gross;
        PostLine(C, T, 0, Gross);
        if TaxAmount <> 0 then
        begin
          C.Balance := C.Balance - TaxAmount;
          TaxLine(C, -TaxAmount)
        end
      end;
    Payment:
      begin
        C.Balance := C.Balance - T.Amount;
        if T.Date > C.LastPayment then C.LastPayment := T.Date;
        KindAmount[Payment] := KindAmount[Payment] + T.Amount;
        PostLine(C, T, 0, T.Amount)
      end;
    Adjustment:
      begin
        C.Balance := C.Balance + T.Delta;
        KindAmount[Adjustment] := KindAmount[Adjustment] + T.Delta;
        if T.Delta >= 0 then PostLine(C, T, T.Delta, 0)
        else PostLine(C, T, 0, -T.Delta)
      end;
    Opening:
      PostLine(C, T, 0, 0)
  end
end;

(* The customer's closing lines; the flags brought up to date. *)
procedure CloseCustomer(var C: Customer);
var Days: integer;
begin
  Days := DayNumber(RunDate) - DayNumber(C.LastPayment);
  if (C.Balance > 0) and (Days > 60) then C.Flags := C.Flags + [Overdue]
  else C.Flags := C.Flags - [Overdue];
  if C.Balance > C.Limit then C.Flags := C.Flags + [CreditHold]
  else if C.Balance <= C.Limit div 2 then C.Flags := C.Flags - [CreditHold];
  Need(2);
  write(' ': 10, 'CLOSING BALANCE', ' ': 10);
  WriteMoney(output, C.Balance, 12);
  write('   LAST PAID ');
  WriteDate(output, C.LastPayment);
  write(Days: 5, ' DAYS  ');
  WriteFlags(output, C.Flags);
  if C.Balance > C.Limit then write('  OVER LIMIT');
  Line;
  Line
end;

procedure OpenCustomer(var C: Customer);
begin
  Need(3);
  write(C.Number: CustomerWidth, '    ');
  WriteText(output, C.Name, NameLength);
  write('  ');
  WriteRegion(output, C.Area);
  write('  LIMIT ');
  WriteMoney(output, C.Limit, 10);
  write('  BALANCE FORWARD ');
  WriteMoney(output, C.Balance, 12);
  Line
end;

procedure WriteNewMaster(var C: Customer);
var G: Flag;
begin
  NewMaster^ := C;
  put(NewMaster);
  MastersOut := MastersOut + 1;
  HashOut := (HashOut + C.Number) mod 1000000;
  RegionBalance[C.Area] := RegionBalance[C.Area] + C.Balance;
  RegionCustomers[C.Area] := RegionCustomers[C.Area] + 1;
  for G := CreditHold to Closed do
    if G in C.Flags then FlagCount[G] := FlagCount[G] + 1
end;

(* The balance line: the lower of the two current keys is the
   customer in hand; a master without transactions is copied. *)
procedure Update;
const Sentinel = 99999999;
var C: Customer;
  MasterKey, TransKey, Key: integer;
  MastersLeft, TransLeft: integer;
  Active, Applied: boolean;
begin
  MastersLeft := MastersIn;
  TransLeft := TransAccepted;
  if MastersLeft > 0 then reset(OldMaster);
  if TransLeft > 0 then reset(Trans);
  rewrite(NewMaster);
  PageHeading;
  if MastersLeft > 0 then MasterKey := OldMaster^.Number else MasterKey := Sentinel;
  if TransLeft > 0 then TransKey := Trans^.Cust else TransKey := Sentinel;
  while (MasterKey <> Sentinel) or (TransKey <> Sentinel) do
  begin
    if MasterKey <= TransKey then Key := MasterKey else Key := TransKey;
    Active := false;
    Applied := false;
    if MasterKey = Key then
    begin
      C := OldMaster^;
      Active := true;
      get(OldMaster);
      MastersLeft := MastersLeft - 1;
      if MastersLeft > 0 then MasterKey := OldMaster^.Number else MasterKey := Sentinel
    end;
    while TransKey = Key do
    begin
      if Trans^.Kind = Opening then
      begin
        if Active then RejectCustomer('ALREADY OPEN        ', Key)
        else
        begin
          with C, Trans^ do
          begin
            Number := Cust;
            Name := NewName;
            Area := NewArea;
            Limit := NewLimit;
            Balance := 0;
            LastPayment := Date;
            YearSales := 0;
            Flags := NewFlags
          end;
          Active := true;
          OpenCustomer(C);
          Applied := true;
          Apply(C, Trans^)
        end
      end
      else if not Active then RejectCustomer('NO SUCH CUSTOMER    ', Key)
      else if Closed in C.Flags then RejectCustomer('ACCOUNT CLOSED      ', Key)
      else if (Trans^.Kind = Sale) and (CreditHold in C.Flags) then
        RejectCustomer('SALE ON HOLD        ', Key)
      else
      begin
        if not Applied then OpenCustomer(C);
        Applied := true;
        Apply(C, Trans^)
      end;
      get(Trans);
      TransLeft := TransLeft - 1;
      if TransLeft > 0 then TransKey := Trans^.Cust else TransKey := Sentinel
    end;
    if Applied then CloseCustomer(C);
    if Active then WriteNewMaster(C)
  end;
  PageFooting(true)
end;

(*****************************************************************)
(*  Step 5: the summary                                          *)
(*****************************************************************)

procedure Summary;
var R: Region;
  K: TransKind;
  G: Flag;
  Total: Money;
  Count: integer;
  Shown: KindSet;
begin
  page(output);
  PageNumber := PageNumber + 1;
  write('ACCOUNTS RECEIVABLE   ');
  WriteText(output, RunTitle, TitleLength);
  write('  RUN ');
  WriteDate(output, RunDate);
  writeln('   PAGE', PageNumber: 4);
  writeln;
  writeln('SUMMARY BY REGION');
  writeln('REGION    CUSTOMERS    NET SALES       BALANCES');
  Total := 0;
  Count := 0;
  for R := North to Export do
  begin
    WriteRegion(output, R);
    write(RegionCustomers[R]: 13, '  ');
    WriteMoney(output, RegionSales[R], 12);
    write('  ');
    WriteMoney(output, RegionBalance[R], 13);
    writeln;
    Total := Total + RegionBalance[R];
    Count := Count + RegionCustomers[R]
  end;
  write('TOTAL ', Count: 13, ' ': 16);
  WriteMoney(output, Total, 13);
  writeln;
  writeln;
  writeln('TRANSACTIONS BY KIND');
  Shown := [Sale, Payment, Refund, Adjustment];
  for K := Sale to Opening do
  begin
    WriteKind(output, K);
    write(KindCount[K]: 8);
    if K in Shown then
    begin
      write('  ');
      WriteMoney(output, KindAmount[K], 13)
    end;
    writeln
  end;
  writeln;
  writeln('ACCOUNTS FLAGGED');
  for G := CreditHold to Closed do
  begin
    case G of
      CreditHold: write('  ON CREDIT HOLD  ');
      TaxExempt: write('  EXEMPT FROM TAX ');
      Overdue: write('  OVERDUE         ');
      NewAccount: write('  NEW ACCOUNTS    ');
      Closed: write('  CLOSED          ')
    end;
    writeln(FlagCount[G]: 6)
  end;
  writeln;
  writeln('EXCEPTIONS');
  if ExceptionCount = 0 then writeln('  NONE')
  else
  begin
    reset(Exceptions);
    while not eof(Exceptions) do
    begin
      while not eoln(Exceptions) do
      begin
        write(Exceptions^);
        get(Exceptions)
      end;
      readln(Exceptions);
      writeln
    end
  end;
  writeln;
  writeln('CONTROL TOTALS');
  writeln('  MASTER RECORDS READ     ', MastersIn: 8, '   HASH ', HashIn: 7);
  writeln('  MASTER RECORDS WRITTEN  ', MastersOut: 8, '   HASH ', HashOut: 7);
  writeln('  TRANSACTIONS READ       ', TransIn: 8);
  writeln('  TRANSACTIONS ACCEPTED   ', TransAccepted: 8);
  writeln('  TRANSACTIONS APPLIED    ', TransApplied: 8);
  writeln('  EXCEPTIONS              ', ExceptionCount: 8);
  writeln('  SORT: INITIAL RUNS      ', InitialRuns: 8, '   MERGE PASSES', MergePasses: 3);
  write('  TOTAL DEBITS            ');
  WriteMoney(output, TotalDebits, 14);
  writeln;
  write('  TOTAL CREDITS           ');
  WriteMoney(output, TotalCredits, 14);
  writeln;
  write('  NET CHANGE              ');
  WriteMoney(output, TotalDebits - TotalCredits, 14);
  writeln
end;

(*****************************************************************)
(*  Step 6: the new master, read back                            *)
(*****************************************************************)

procedure ListMaster;
var K: integer;
  Balances: Money;
begin
  writeln;
  writeln('NEW MASTER FILE');
  writeln('NUMBER  NAME                  REGION        LIMIT       BALANCE  LAST PAID   YEAR SALES    FLAGS');
  Balances := 0;
  if MastersOut > 0 then
  begin
    reset(NewMaster);
    for K := 1 to MastersOut do
    begin
      with NewMaster^ do
      begin
        write(Number: CustomerWidth, '  ');
        WriteText(output, Name, NameLength);
        write('  ');
        WriteRegion(output, Area);
        WriteMoney(output, Limit, 12);
        WriteMoney(output, Balance, 14);
        write('  ');
        WriteDate(output, LastPayment);
        WriteMoney(output, YearSales, 13);
        write('    ');
        WriteFlags(output, Flags);
        writeln;
        Balances := Balances + Balance
      end;
      get(NewMaster)
    end
  end;
  write('TOTAL OF THE BALANCES', ' ': 27);
  WriteMoney(output, Balances, 14);
  writeln
end;

(*****************************************************************)

procedure Initialize;
var R: Region;
  K: TransKind;
  G: Flag;
begin
  for R := North to Export do
  begin
    RegionSales[R] := 0;
    RegionBalance[R] := 0;
    RegionCustomers[R] := 0
  end;
  for K := Sale to Opening do
  begin
    KindCount[K] := 0;
    KindAmount[K] := 0
  end;
  for G := CreditHold to Closed do FlagCount[G] := 0;
  MastersIn := 0; MastersOut := 0;
  TransIn := 0; TransAccepted := 0; TransApplied := 0;
  HashIn := 0; HashOut := 0;
  TotalDebits := 0; TotalCredits := 0;
  ExceptionCount := 0;
  PageNumber := 0;
  LineNumber := 0;
  rewrite(Exceptions)
end;

procedure ReadHeader;
var Ok: boolean;
  K: integer;
begin
  LineNumber := LineNumber + 1;
  Ok := true;
  RunDate := ReadNumber(Ok);
  SkipBlanks;
  for K := 1 to TitleLength do RunTitle[K] := ' ';
  K := 0;
  while not eoln(input) do
  begin
    if K < TitleLength then
    begin
      K := K + 1;
      RunTitle[K] := input^
    end;
    get(input)
  end;
  readln;
  if not Ok or not ValidDate(RunDate) then
  begin
    RunDate := 19700101;
    Reject('BAD RUN DATE        ')
  end;
end;

begin
  Initialize;
  ReadHeader;
  LoadMaster;
  EditTransactions;
  SortTransactions;
  Update;
  Summary;
  ListMaster
end.
